// The other program asks for its own id.
void Run() {
    WriteTextId(4646);
}

void Report(CVxPrintFile& file) {
    file.AddTableColumn(0, 1, 100, 4646, 0, 0, false, 0, nullptr);
}
