// Broken: the question 4444 is in no table.
namespace {
constexpr unsigned kAskAgain = 4444;
}

void Extra() {
    VxMessageBoxId(kAskAgain, MB_YESNO);
}
