# shellcheck shell=bash
# Completion of quillmoor's options and folders for bash.

_quillmoor() {
  local options='--organize --min --keep-case -n --testing --dry-run --watch --settle --wait
    --undo --history --json -h --help -v --version'
  local current=${COMP_WORDS[COMP_CWORD]}
  local previous=${COMP_WORDS[COMP_CWORD - 1]}
  COMPREPLY=()
  case $previous in
    --organize | --watch)
      compopt -o filenames 2>/dev/null
      mapfile -t COMPREPLY < <(compgen -d -- "$current")
      return
      ;;
    --min | --settle | --wait)
      return # a number
      ;;
  esac
  if [[ $current == -* ]]; then
    mapfile -t COMPREPLY < <(compgen -W "$options" -- "$current")
    return
  fi
  # The window's FOLDER: a file stands for the folder that holds it.
  compopt -o filenames 2>/dev/null
  mapfile -t COMPREPLY < <(compgen -f -- "$current")
}
complete -F _quillmoor quillmoor
