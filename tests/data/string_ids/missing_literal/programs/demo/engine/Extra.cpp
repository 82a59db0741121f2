// Broken: the detail text 4242 is in no table.
void Extra() {
    ShowMessageById(true, 100, 4242);
}
