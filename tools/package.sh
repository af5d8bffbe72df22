#!/usr/bin/env bash
# Builds the Debian package horavox_VERSION_ARCH.deb in build-package/ and
# checks it with lintian.
#   tools/package.sh
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/install-deps.sh" package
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
lintian --fail-on error "$deb"
