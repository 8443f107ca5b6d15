#pragma once

// The program as a user runs it from a shell: a whole process of its own.

#include <string>

namespace quillmoor {

/// Runs `program --organize FOLDER --min 2` (with `--testing` when
/// `just_testing`), its move list thrown away and its record kept under the
/// home folder `home`; whether every file it listed was moved (or, testing,
/// whether it listed them).
[[nodiscard]] bool RunCommandLineOrganize(const std::string& program, const std::string& folder,
                                          bool just_testing, const std::string& home);

}  // namespace quillmoor
