# Sourced after common.sh: makes 32-bit x86 Linux programs run for the calling command. Wine
# starts every program, 64-bit ones too, through its 32-bit loader, and some kernels refuse
# that. There the command goes on in a user namespace of its own, in which such programs are
# handed to QEMU; nothing outside that process tree changes.
#
# TANDREL_EMULATE=1 takes the emulator on any kernel. TANDREL_EMULATED is set while it is in use.

wine_loader=/usr/lib/wine/wine
qemu_dir=$BUILD/qemu
qemu=$qemu_dir/qemu-i386

# From bookworm-backports (under bookworm's own 7.2 Wine crashes at random), found on the
# machine's own Debian archive through apt lists that are ours alone.
fetch_qemu() (
  work=$qemu_dir/fetch
  rm -rf "$work" && mkdir -p "$work/lists/partial" "$work/cache" && cd "$work" || exit
  trap 'rm -rf "$work"' EXIT
  archives=$(apt-get indextargets --no-release-info --format '$(REPO_URI) $(RELEASE)' \
    'Identifier: Packages' | awk '$2 ~ /^(bookworm|(old)*stable)$/ && !seen[$1]++ { print $1 }')
  [ -n "$archives" ] || { echo "apt knows no Debian 12 archive"; exit 1; }
  apt=(apt-get -qq -o Dir::Etc::SourceList="$work/sources.list" -o Dir::Etc::SourceParts=-
       -o Dir::State::Lists="$work/lists" -o Dir::Cache="$work/cache")
  # Other vendors' archives call their suite bookworm too.
  for archive in $archives; do
    echo "deb $archive bookworm-backports main" >sources.list
    "${apt[@]}" --error-on=any update && "${apt[@]}" download qemu-user/bookworm-backports &&
      dpkg -x qemu-user_*.deb package && mv package/usr/bin/qemu-i386 "$qemu" && break
  done
)

# Fills `with_qemu` with a command prefix that runs its arguments in a new namespace whose
# binary-format table (private since Linux 6.7) hands i386 ELF files to the emulator.
define_with_qemu() {
  local magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
  local mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
  mkdir -p "$qemu_dir/binfmt"
  with_qemu=(unshare -Urm bash -c
    'mount -t binfmt_misc none "$1" && printf %s "$2" >"$1/register" && shift 2 && exec "$@"'
    bash "$qemu_dir/binfmt" ":i386:M::$magic:$mask:$qemu:")
}

# Returns when the kernel runs 32-bit programs; otherwise starts the calling script again, with
# the given arguments, under the emulator.
ensure_32bit_programs() {
  [ -n "${TANDREL_EMULATED:-}" ] && return
  local why="TANDREL_EMULATE is set" error with_qemu
  if [ "${TANDREL_EMULATE:-}" != 1 ]; then
    error=$("$wine_loader" --version 2>&1) && return
    why="this kernel does not run them (${error##*: })"
  fi
  give_up() { die "32-bit programs need QEMU, as $why, but $1: $(head -n 1 <<<"$error")"; }

  define_with_qemu
  error=$("${with_qemu[@]}" true 2>&1) ||
    give_up "it cannot be registered (that takes Linux 6.7 or later, with user namespaces and binfmt_misc)"
  [ -x "$qemu" ] || error=$(fetch_qemu 2>&1 | grep -v '^W: '; [ -x "$qemu" ]) ||
    give_up "it cannot be fetched from Debian's bookworm-backports"
  error=$("${with_qemu[@]}" "$wine_loader" --version 2>&1) || give_up "Wine does not start under it"

  echo "32-bit programs run under QEMU's user-mode emulator, as $why."
  TANDREL_EMULATED=1 exec "${with_qemu[@]}" bash "$0" "$@"
}
