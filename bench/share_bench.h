#pragma once

namespace quillmoor {

/// The disk bench's cases on a slow share; `argv[0]` is "--share", then
/// [files [roots [folder [rounds [delay ms]]]]]. The exit status of the bench.
int RunShareBench(int argc, char** argv);

}  // namespace quillmoor
