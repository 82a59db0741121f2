// Broken: a shared module asks for 4545, which no table holds.
void Extra(bool b) {
    LoadString(b ? 100 : 4545);
}
