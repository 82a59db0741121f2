/*
 * Judges recorded round trips by comparing the document's bytes from before with those after.
 * RoundTripsComeBack goes through the trips in order and returns the first violation, with its
 * kind from KindName and the place of the change from FirstDifference. FollowFileState works out
 * which place in the undo history matches the file, and WithStatusWordOf puts an earlier status
 * word back into later bytes so that it does not count as a change. Nothing is kept between calls:
 * the known file state is passed in and handed back.
 */
#include "tests/user_actions/RoundTrips.h"

#include <algorithm>
#include <cstdio>

namespace user_actions {
namespace {

// A few bytes from `at`, the unprintable ones as \xNN.
std::string Excerpt(const std::string& text, std::size_t at) {
    std::string out;
    for (std::size_t i = at; i < text.size() && i < at + 24; ++i) {
        // Unsigned, because a byte such as 0xE9 could otherwise turn negative and print with
        // leading FF digits.
        const auto c = static_cast<unsigned char>(text[i]);
        // The backslash is escaped as well, as \x5C, so a \x in the excerpt can only be an escape
        // made here.
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        }
    }
    return out;
}

// RoundTripFaults.cpp compares these texts literally, so a change of wording has to be made there
// too.
const char* KindName(RoundTrip::Kind kind) {
    switch (kind) {
        case RoundTrip::Kind::CopyPasteBack:
            return "copy and paste back";
        case RoundTrip::Kind::ChooseBack:
            return "choose and choose back";
        case RoundTrip::Kind::UndoToSavePoint:
            return "undo to the save point";
        case RoundTrip::Kind::RedoAll:
            return "redo all";
        case RoundTrip::Kind::Printout:
            return "printout after reopen";
    }
    return "";
}

}  // namespace

std::string FirstDifference(const std::string& from, const std::string& back) {
    // With both ends given, the comparison stops at the shorter text: "abc" against "abcd" differs
    // at byte 3, with the sizes 3/4.
    const auto differ = std::mismatch(from.begin(), from.end(), back.begin(), back.end());
    const auto at = static_cast<std::size_t>(differ.first - from.begin());
    if (at == from.size() && at == back.size()) return "no difference";
    // Starts eight bytes early to show what leads up to the difference: byte 20 starts at 12.
    // Below 8 it starts at 0, since the unsigned subtraction would wrap.
    const std::size_t start = at < 8 ? 0 : at - 8;
    return "first at byte " + std::to_string(at) + " of " + std::to_string(from.size()) + "/" +
           std::to_string(back.size()) + ": \"" + Excerpt(from, start) + "\" then, \"" +
           Excerpt(back, start) + "\" after";
}

std::string WithStatusWordOf(const std::string& from, const std::string& back, std::int32_t was,
                             std::int32_t is) {
    // The four bytes of the flags, lowest first: 0x0102 becomes 02 01 00 00. The shift is done
    // unsigned so that negative flags give their plain bits.
    const auto word = [](std::int32_t flags) {
        std::string bytes;
        for (int i = 0; i < 4; ++i)
            bytes += static_cast<char>((static_cast<std::uint32_t>(flags) >> (8 * i)) & 0xFF);
        return bytes;
    };
    const auto differ = std::mismatch(from.begin(), from.end(), back.begin(), back.end());
    const auto first = static_cast<std::size_t>(differ.first - from.begin());
    // The word begins at most three bytes before the first that differs.
    for (std::size_t at = first < 3 ? 0 : first - 3; at <= first; ++at)
        if (from.compare(at, 4, word(was)) == 0 && back.compare(at, 4, word(is)) == 0)
            return back.substr(0, at) + word(was) + back.substr(std::min(back.size(), at + 4));
    return back;
}

std::optional<FileState> FollowFileState(std::optional<FileState> known,
                                         const DocumentState* previous, const DocumentState& now) {
    // Comes first, so a place in the history is found again whenever the content equals the
    // reference, even if it was lost before.
    if (now.content == now.reference) return FileState{now.undo.undoCount, now.undo.lastUndo};
    if (previous != nullptr && previous->content != now.content) {
        // The content changed but the history did not move, so no undo leads back to the file and
        // the known place is given up.
        if (previous->undo == now.undo) return std::nullopt;
        // The history cleared by what changed the content (a calculation): nothing leads back.
        if (now.undo.undoCount == 0 && now.undo.redoCount == 0) return std::nullopt;
    }
    // The content is unchanged or moved along with the history: saved at 3 actions and edited to
    // 4, the file's place is still 3.
    return known;
}

std::optional<Violation> RoundTripsComeBack(const std::vector<RoundTrip>& trips) {
    for (const RoundTrip& trip : trips) {
        const std::string kind = KindName(trip.kind);
        const bool same = trip.from == trip.back;
        switch (trip.kind) {
            case RoundTrip::Kind::CopyPasteBack:
                if (!same)
                    return Violation{Invariant::RoundTripComesBack,
                                     trip.where + " copied and pasted back changed the document (" +
                                         FirstDifference(trip.from, trip.back) + ")",
                                     kind};
                // One paste may add one action or none. The separate kind tells this apart from
                // changed content, which is tested first.
                if (trip.newActions > 1)
                    return Violation{Invariant::RoundTripComesBack,
                                     trip.where + " copied and pasted back left " +
                                         std::to_string(trip.newActions) +
                                         " new actions to undo, for one paste",
                                     kind + " (actions)"};
                break;
            case RoundTrip::Kind::ChooseBack:
                // A program that changes other values with a pick says so; a pick back that
                // leaves the document otherwise without a word is a change the user never sees.
                if (!same && trip.told.empty())
                    return Violation{Invariant::RoundTripComesBack,
                                     trip.where +
                                         ": chosen and chosen back, the document "
                                         "changed without a message (" +
                                         FirstDifference(trip.from, trip.back) + ")",
                                     kind};
                break;
            case RoundTrip::Kind::UndoToSavePoint:
                if (!same)
                    return Violation{Invariant::RoundTripComesBack,
                                     "undone back to the save point (" + trip.where +
                                         "), the document is not its file's content (" +
                                         FirstDifference(trip.from, trip.back) + ")",
                                     kind};
                break;
            case RoundTrip::Kind::RedoAll:
                if (!same)
                    return Violation{Invariant::RoundTripComesBack,
                                     "undone and redone all (" + trip.where +
                                         "), the document is not what it was (" +
                                         FirstDifference(trip.from, trip.back) + ")",
                                     kind};
                break;
            case RoundTrip::Kind::Printout:
                if (!same)
                    return Violation{Invariant::RoundTripComesBack,
                                     "the reopened document prints another text (" +
                                         FirstDifference(trip.from, trip.back) + ")",
                                     kind};
                break;
        }
    }
    return std::nullopt;
}

}  // namespace user_actions
