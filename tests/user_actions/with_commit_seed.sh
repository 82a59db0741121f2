#!/bin/sh
# Runs a program's user-action test with RapidCheck's seed taken from the commit the source tree
# stands on, so that every commit plays other sequences, and prints the seed, so that a failure
# replays: RC_PARAMS="seed=<seed> ..." with the same test. A tree outside git plays the program's
# own seed.
#   with_commit_seed.sh <source folder> <own seed> <RapidCheck's other settings> <test> [args...]
source_dir="$1"
own_seed="$2"
settings="$3"
shift 3
commit="$(git -C "$source_dir" rev-parse HEAD 2>/dev/null || true)"
if [ -n "$commit" ]; then
    # The commit's first seven hex digits, offset by the program's own seed, so that the three
    # programs do not share a seed.
    seed=$(( 0x$(printf '%s' "$commit" | cut -c1-7) + own_seed ))
    echo "user actions: seed $seed from commit $commit (replay: RC_PARAMS=\"seed=$seed $settings\", LC_ALL=${LC_ALL:-})"
else
    seed="$own_seed"
    echo "user actions: seed $seed, the program's own (no commit) (replay: RC_PARAMS=\"seed=$seed $settings\", LC_ALL=${LC_ALL:-})"
fi
RC_PARAMS="seed=$seed $settings"
export RC_PARAMS
exec "$@"
