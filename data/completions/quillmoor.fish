# Completion of quillmoor's options and folders for fish.

complete -c quillmoor -l organize -x -a '(__fish_complete_directories)' -d 'Organize DIR without a window'
complete -c quillmoor -l min -x -d 'The number of files a root needs'
complete -c quillmoor -l keep-case -d 'Keep the letter case of names'
complete -c quillmoor -s n -l testing -d 'List what would move, and move nothing'
complete -c quillmoor -l dry-run -d 'List what would move, and move nothing'
complete -c quillmoor -l watch -x -a '(__fish_complete_directories)' -d 'Organize DIR whenever files have arrived'
complete -c quillmoor -l settle -x -d 'How long DIR must be quiet before a watch organizes it'
complete -c quillmoor -l wait -x -d 'How long to wait for another run that holds DIR'
complete -c quillmoor -l undo -d 'Put back the files of the newest run not yet undone'
complete -c quillmoor -l history -d 'List the kept records of runs, newest first'
complete -c quillmoor -s h -l help -d 'Show the help'
complete -c quillmoor -s v -l version -d 'Show the version, the copyright and the licence'
