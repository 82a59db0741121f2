// Broken: the detail text 4242 is in no table. It follows a call inside the argument list.
void Extra() {
    ShowMessageById(true, LoadString(101).empty() ? 100 : 101, 102);
    ShowMessageWithDetailId(true, LoadString(100).c_str(), 4242);
}
