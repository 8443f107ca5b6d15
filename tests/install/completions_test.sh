#!/usr/bin/env bash
# The completions of bash, zsh and fish offer exactly the options that
# --help lists; bash's, sourced, completes an option and, after --organize,
# only folders. zsh and fish check their own file's syntax where they are
# installed.
#   completions_test.sh COMPLETIONS_DIR PROGRAM SCRATCH_DIR
set -uo pipefail
completions=$1
program=$2
scratch=$3
failed=0

fail() {
  echo "$*"
  failed=1
}

# The options named in a text, one a line, sorted: "--name" or "-x" after a
# blank, a bracket, a bar or a brace, or at a line's start.
options_in() {
  grep -oE '(^|[][ |{(,])(--[a-z][a-z-]*|-[a-zA-Z])([] ,|})[]|$)' | grep -oE -- '-+[a-zA-Z-]+' |
    sort -u
}

expected=$("$program" --help | options_in)
if [ -z "$expected" ]; then
  echo "no options in the program's --help"
  exit 1
fi

check_offers() { # name, offered options
  if [ "$2" != "$expected" ]; then
    fail "$1 offers other options than --help lists:"
    diff <(echo "$expected") <(echo "$2")
  fi
}
check_offers "bash's completion" "$(grep -A1 "local options=" "$completions/quillmoor.bash" |
  tr -d "'" | sed 's/local options=//' | tr ' ' '\n' | options_in)"
check_offers "zsh's completion" "$(grep -oE -- '--?[a-z][a-z-]*[[,}]' "$completions/_quillmoor" |
  grep -oE -- '-+[a-z-]+' | sort -u)"
check_offers "fish's completion" "$(grep -oE -- ' -(s [a-z]|l [a-z-]+)' "$completions/quillmoor.fish" |
  sed -E 's/ -s /-/; s/ -l /--/' | sort -u)"

# bash's completion, as the shell calls it at a Tab.
rm -rf "$scratch"
mkdir -p "$scratch/pictures" "$scratch/pics 2024"
: >"$scratch/pictures.txt"
cd "$scratch" || exit 1
# shellcheck source=/dev/null
source "$completions/quillmoor.bash"
completed() { # the words of the line, the last one being completed
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  _quillmoor
  printf '%s\n' "${COMPREPLY[@]}" | sort
}
check_completes() { # what, expected words, words of the line
  local what=$1 want=$2
  shift 2
  local got
  got=$(completed "$@")
  [ "$got" = "$want" ] || fail "bash completes $what as '$got', not '$want'"
}
check_completes "--org" "--organize" quillmoor --org
check_completes "-n's fellows" $'-n' quillmoor --min 2 -n
check_completes "--organize's folder" $'pics 2024\npictures' quillmoor --organize pic
check_completes "--watch's folder" $'pics 2024\npictures' quillmoor --watch pic
check_completes "the window's folder or file" $'pics 2024\npictures\npictures.txt' quillmoor pic
check_completes "--min's number" "" quillmoor --organize pictures --min ""
complete -p quillmoor >/dev/null 2>&1 || fail "bash's completion does not register itself for quillmoor"

for shell in zsh fish; do
  file=$completions/_quillmoor
  [ "$shell" = fish ] && file=$completions/quillmoor.fish
  if command -v "$shell" >/dev/null; then
    "$shell" -n "$file" || fail "$shell finds fault with the syntax of $file"
  else
    echo "$shell is not installed: the syntax of $file is not checked"
  fi
done
[ "$failed" = 0 ] && echo "every shell's completion offers the options of --help"
exit "$failed"
