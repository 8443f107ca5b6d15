#include "cli/directory_run.h"

#include "cli/english_words.h"
#include "core/forwarding_run_observer.h"
#include "core/go_recorder.h"
#include "core/stoppable_file_services.h"

namespace quillmoor {

namespace {

// Hands each line on as the recorder hears the run.
class LineTeller : public ForwardingRunObserver {
 public:
  LineTeller(RunObserver& recorder, const MoveLineSink& listed, bool& left_arriving)
      : ForwardingRunObserver(recorder), listed_(listed), left_arriving_(left_arriving) {}

  void Listed(const MoveLine& line) override {
    if (line.status == FsStatus::BeingWritten) left_arriving_ = true;
    if (listed_) listed_(line);
  }

 private:
  const MoveLineSink& listed_;
  bool& left_arriving_;
};

}  // namespace

DirectoryRunEnd RunDirectoryOnce(FileServices& files, const RunChoices& choices,
                                 const DirectoryRun& run) {
  DirectoryRunEnd end;
  StoppableFileServices stoppable(files, run.stop_requested);
  RootList roots;
  const MessageSink say = [&run](RunMessage message) { run.say(RunMessageInWords(message)); };
  GoRecorder recorder(run.records, run.host_folder, run.time, run.kind);
  LineTeller teller(recorder, run.listed, end.left_arriving);
  // Each line is written as it comes: the run need not keep them all.
  const RunOutcome outcome =
      OrganizeRun(stoppable, roots, choices, say, teller, LinesKept::OnlyTold);
  if (!choices.just_testing) {
    // A run that stopped has ended too: its record tells what it planned,
    // and Undo looks where each file is.
    recorder.Finish();
    // A watch's run that changed nothing leaves nothing to take back, and
    // would only push an older run out of Undo's reach.
    if (run.kind == RecordKind::Watch) recorder.ForgetIfNothingChanged(outcome.counts);
    end.cannot_undo = recorder.CannotUndo();
  }
  end.counts = outcome.counts;
  end.stopped = stoppable.stopped();
  return end;
}

}  // namespace quillmoor
