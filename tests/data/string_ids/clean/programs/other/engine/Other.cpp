// The other program asks for its own id.
void Run() {
    WriteTextId(4646);
}
