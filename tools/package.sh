#!/usr/bin/env bash
# Builds the Debian package horavox_VERSION_ARCH.deb in build-package/ and
# checks it with lintian when lintian is installed, or with --lint (which
# installs it: a check for the package's makers, not for its users).
#   tools/package.sh [--lint]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
deps=package
case "${1:-}" in
  --lint) deps=lint ;;
  "") if command -v lintian >/dev/null; then deps=lint; fi ;;
  *) echo "usage: tools/package.sh [--lint]" >&2; exit 2 ;;
esac
"$top/tools/install-deps.sh" "$deps"
dir="$top/build-package"
# Debian's hardened build flags, as a package built the Debian way gets them.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S "$top" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DHORAVOX_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  -DCMAKE_MODULE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$dir" -j"$(nproc)"
(cd "$dir" && cpack -G DEB)
deb=$(ls "$dir"/horavox_*.deb)
echo "package: $deb"
if [ "$deps" = lint ]; then
  lintian --fail-on error "$deb"
fi
