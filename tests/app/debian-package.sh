#!/usr/bin/env bash
# Makes the Debian package and reads it back: its name, its control fields, and the program and its data where
# Debian keeps a game's, one relative path apart, as the program looks for them.
#
# usage: debian-package.sh BUILD_FOLDER VERSION
source "$(dirname "$0")/common.sh"
build=$1
version=$2

log=$(cpack -G DEB -B "$scratch" --config "$build/CPackConfig.cmake" 2>&1) || fail "$log"
name=wickerlore_${version}_$(dpkg --print-architecture).deb
[ -f "$scratch/$name" ] || fail "No $name, but: $(ls "$scratch")"

control=$(dpkg-deb --field "$scratch/$name")
for field in "Package: wickerlore" "Version: $version" "Section: games" "Priority: optional"; do
    grep -qxF "$field" <<<"$control" || fail "No \"$field\" in: $control"
done
grep -qE '^Maintainer: .+ <[^@ ]+@[^@ ]+>$' <<<"$control" || fail "No maintainer with an address in: $control"
# dpkg-shlibdeps found these in the program, with the least versions that it needs.
for library in libc6 libsdl2-2.0-0 libcurl4 libsqlite3-0; do
    grep -qE "^Depends: (.*, )?$library \(>= [^)]+\)" <<<"$control" || fail "No $library in: $control"
done

contents=$(dpkg-deb --contents "$scratch/$name")
for entry in '^-rwxr-xr-x .* \./usr/games/wickerlore' \
    ' \./usr/share/games/wickerlore/assets/images/unpacked/x4/icon\.png' \
    ' \./usr/share/applications/wickerlore\.desktop' \
    ' \./usr/share/icons/hicolor/256x256/apps/wickerlore\.png' \
    ' \./usr/share/man/man6/wickerlore\.6\.gz' \
    ' \./usr/share/doc/wickerlore/(copyright|changelog\.gz|LICENSE-lilita-one)'; do
    grep -qE "$entry\$" <<<"$contents" || fail "Nothing like \"$entry\" in the package."
done
! grep -qE ' \./usr/(bin|libexec)/' <<<"$contents" || fail "The package has a program outside /usr/games."
