#!/usr/bin/env bash
# Fails when a source file of a folder, its tests and fuzzers aside, includes a system header
# beyond the C++ standard library's (term.h, unistd.h, sys/ioctl.h ...): the folder is to build
# where there is no operating system below it, as in a browser.
#   check_portable.sh FOLDER...
set -u
status=0
for folder in "$@"; do
  for file in "$folder"/*.h "$folder"/*.cpp; do
    [[ -e $file && ! $file =~ _(test\.cpp|test\.h|fuzzer\.cpp)$ ]] || continue
    while IFS= read -r header; do
      echo "$file includes <$header>, which is not the C++ standard library's"
      status=1
    done < <(sed -n 's/^#include <\([^>]*\.h\)>.*/\1/p' "$file")
  done
done
exit $status
