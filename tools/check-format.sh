#!/usr/bin/env bash
# Checks that every C and C++ file of the repository is formatted as
# .clang-format says; lists the files that are not. With --fix, formats them.
# The layout is clang-format 14's (Debian 12's); other versions lay out some
# lines differently, so with them the check is skipped (exit 77) and --fix
# refuses.
set -euo pipefail
cd "$(dirname "$0")/.."
pinned=14
version=$(clang-format --version 2>/dev/null | grep -o -E 'version [0-9]+' | grep -o -E '[0-9]+' || true)
if [ "$version" != "$pinned" ]; then
  echo "the layout is clang-format $pinned's; this is clang-format ${version:-(none)}: not checked"
  exit 77
fi
mapfile -t files < <(git ls-files '*.cpp' '*.h' '*.c')
if [ "${1:-}" = --fix ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
bad=()
for f in "${files[@]}"; do
  clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || bad+=("$f")
done
if [ ${#bad[@]} -gt 0 ]; then
  printf 'not formatted (run tools/check-format.sh --fix):\n' >&2
  printf '  %s\n' "${bad[@]}" >&2
  exit 1
fi
echo "${#files[@]} files formatted"
