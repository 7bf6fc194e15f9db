#!/usr/bin/env bash
# Builds and runs the benchmarks of the README's performance table through
# run_benchmarks.sh, then prints the table in Markdown on standard output
# (the benchmarks' own output goes to standard error). Each benchmark runs
# nine repetitions (the prints to PDF three), taken in random turns with the
# others; the table gives medians, and in its last column ours / floor as
# "median (min–max)" over the repetitions. Arguments go to the benchmark
# program after these, so that they win, e.g. --benchmark_repetitions=9 or
# --benchmark_filter=Money for some of its rows. The run's JSON is left
# in build-bench/readme-table.json.
set -euo pipefail
cd "$(dirname "$0")/.."
python=/usr/bin/python3
json="$PWD/build-bench/readme-table.json"
started=$(date +%s)
bench/run_benchmarks.sh \
  --benchmark_filter="$("$python" bench/readme_table.py --filter)" \
  --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true \
  --benchmark_out="$json" --benchmark_out_format=json "$@" >&2
"$python" bench/readme_table.py "$json"
seconds=$(($(date +%s) - started))
echo
echo "Built and run in $((seconds / 60)) min $((seconds % 60)) s."
