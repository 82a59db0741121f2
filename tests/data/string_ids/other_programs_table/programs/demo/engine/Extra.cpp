// Broken: 4646 is only in the table of another program.
void Extra() {
    WriteTextId(4646);
}
