// Times the window on a directory of N pictures over R roots, offscreen,
// beside the same work done by the drive-lettered layer alone:
//
//   start-up     the window and its layer are made, open on the remembered
//                directory and are shown
//   listing      the layer is made, resolves and lists that directory as
//                start-up does
//   testing GO   GO with "Just testing" ticked, until the window is drawn
//   testing run  the organizing run in testing mode through the layer
//   real GO      GO in a real run, until the window is drawn
//   real run     the organizing run through the layer
//
// Each measurement runs in a process of its own on a fresh tree (the window's
// is made, opened and shown before its GO is timed); the cases take turns
// within each round, and the figure of a case is the median of its rounds.
//
//   quillmoor_window_bench [files [roots [folder [rounds]]]]
//   (defaults 100000 3000 /tmp 5)

#include <stdlib.h>
#include <unistd.h>

#include <QCheckBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "bench/measure_in_child.h"
#include "bench/picture_tree.h"
#include "bench/window_desktop.h"
#include "core/organize_run.h"
#include "platform/posix_file_services.h"
#include "ui/file_list.h"
#include "ui/move_list_box.h"

namespace quillmoor {

namespace {

const Text kPicturePattern = U"*.GIF;*.JPG; *.JPEG";

// Timed as the window's start-up is: from the making of the layer until the
// lists are had and let go, the layer's own end left out, as the window's is.
bool Listing(const std::string& drive, int files, double& seconds) {
  QElapsedTimer timer;
  timer.start();
  PosixFileServices layer(DrivesFromFolders({{U'Q', drive}}));
  bool listed = false;
  if (const Result<Text> directory = layer.ResolveDirectory(U"Q:\\PICS");
      directory.Ok() && layer.ListSubdirectories(*directory).Ok()) {
    const auto pictures = layer.ListMatchingFiles(*directory, kPicturePattern);
    listed = pictures.Ok() && static_cast<int>(pictures->size()) == files;
  }
  seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
  return listed;
}

// GO, timed from the click until the window is drawn again.
bool Go(const std::string& drive, bool just_testing, int files, double& seconds) {
  return WithApplication([&] {
    Desktop desktop(drive);
    frmMain& window = desktop.Open();
    Find<QCheckBox>(window, "chkJustTesting").setChecked(just_testing);
    Desktop::Drawn();
    QElapsedTimer timer;
    timer.start();
    Find<QPushButton>(window, "cmdGo").click();
    Desktop::Drawn();
    seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    const int left = just_testing ? files : 0;
    return !Find<MoveListBox>(window, "txtMoveList").toPlainText().isEmpty() &&
           Find<FileList>(window, "File1").count() == left;
  });
}

bool Run(const std::string& drive, bool just_testing) {
  PosixFileServices layer(DrivesFromFolders({{U'Q', drive}}));
  RootList roots;
  const Text moves =
      OrganizeRun(layer, roots, {U"q:", U"Q:\\PICS", U"2", true, just_testing}, nullptr);
  return !moves.empty() && moves.find(U"not moved") == Text::npos;
}

Measured Settled(const std::function<bool(double&)>& work) {
  ::sync();
  return MeasureInChild(work);
}

}  // namespace

}  // namespace quillmoor

int main(int argc, char** argv) {
  using namespace quillmoor;
  const int files = argc > 1 ? std::atoi(argv[1]) : 100000;
  const int roots = argc > 2 ? std::atoi(argv[2]) : 3000;
  const std::string parent = argc > 3 ? argv[3] : "/tmp";
  const int round_count = argc > 4 ? std::atoi(argv[4]) : 5;
  if (files <= 0 || roots <= 0 || round_count <= 0) {
    std::fprintf(stderr, "usage: quillmoor_window_bench [files [roots [folder [rounds]]]]\n");
    return 2;
  }
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  std::string work = parent + "/quillmoor-window-bench-XXXXXX";
  if (::mkdtemp(work.data()) == nullptr) {
    std::perror(work.c_str());
    return 1;
  }
  std::printf("trees in %s, %d rounds, medians\n", work.c_str(), round_count);
  PrintHeading();
  const char* const kCases[] = {"start-up",    "listing", "testing GO",
                                "testing run", "real GO", "real run"};
  std::map<std::string, Rounds> rounds;
  const std::string kept = work + "/kept", layer_real = work + "/layer",
                    window_real = work + "/window";
  for (int round = 0; round < round_count; ++round) {
    if (!MakePictureTree(kept + "/PICS", files, roots) ||
        !MakePictureTree(layer_real + "/PICS", files, roots) ||
        !MakePictureTree(window_real + "/PICS", files, roots)) {
      std::fprintf(stderr, "could not make the trees in %s\n", work.c_str());
      std::filesystem::remove_all(work);
      return 1;
    }
    rounds["start-up"].Add(Settled([&](double& s) { return StartUpWindow(kept, files, s); }));
    rounds["listing"].Add(Settled([&](double& s) { return Listing(kept, files, s); }));
    rounds["testing GO"].Add(Settled([&](double& s) { return Go(kept, true, files, s); }));
    rounds["testing run"].Add(Settled([&](double&) { return Run(kept, true); }));
    rounds["real GO"].Add(Settled([&](double& s) { return Go(window_real, false, files, s); }));
    rounds["real run"].Add(Settled([&](double&) { return Run(layer_real, false); }));
    for (const std::string& tree : {kept, layer_real, window_real}) {
      std::filesystem::remove_all(tree);
    }
  }
  for (const char* name : kCases) PrintFigure(name, files, roots, rounds[name]);
  const auto median = [&](const char* name) { return rounds[name].MedianSeconds(); };
  PrintRatio("start-up / listing", median("start-up"), median("listing"), "<= 1.2");
  PrintRatio("testing GO / testing run", median("testing GO"), median("testing run"), "<= 1.2");
  PrintRatio("real GO / real run", median("real GO"), median("real run"), "<= 1.1");
  std::filesystem::remove_all(work);
  return 0;
}
