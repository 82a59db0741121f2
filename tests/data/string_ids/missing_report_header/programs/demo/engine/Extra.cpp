// Broken: the second header of a report column, 4747, is in no table.
void Extra(CVxPrintFile& file) {
    file.AddTableColumn(0, 1, VxFormat("%i, %i", 1, 2).size(), 102, 4747, 0, false, 0, nullptr);
}
