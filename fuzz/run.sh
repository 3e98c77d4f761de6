#!/bin/sh
# Runs each reader's fuzzer for SECONDS seconds from its seed corpus; the corpus it grows is
# kept in the build folder for the next run. Any finding (a crash, a sanitizer report or a
# broken promise) stops with the input saved as crash-* in the build folder, and fails.
# Inputs go up to 64 KiB: above the largest legal configuration (27 kB), grades file and journal.
# Usage: run.sh BUILD_FOLDER SECONDS
set -eu
build=$(cd "$1" && pwd)
seconds=$2

for reader in config grades journal; do
    mkdir -p "$build/seeds-$reader" "$build/corpus-$reader"
done
"$build/fuzz/make_seeds" "$build/seeds-config" "$build/seeds-grades" "$build/seeds-journal"

for reader in config grades journal; do
    echo "== $reader reader: $seconds s"
    (cd "$build" && "./fuzz/${reader}_fuzzer" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
        "corpus-$reader" "seeds-$reader")
done
