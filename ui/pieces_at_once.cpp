#include "ui/pieces_at_once.h"

#include <QThreadPool>
#include <atomic>
#include <exception>
#include <latch>
#include <memory>
#include <mutex>

namespace quillmoor {

namespace {

// What the threads share; a pool thread that begins after every piece is
// taken touches nothing else, however long after the call it begins.
struct Pieces {
  Pieces(int count, const std::function<void(int)>& piece)
      : count(count), piece(piece), ended(count) {}

  // Runs pieces until none is left to take.
  void take() {
    for (int taken = next++; taken < count; taken = next++) {
      try {
        piece(taken);
      } catch (...) {
        const std::lock_guard lock(failure_guard);
        if (!failure) failure = std::current_exception();
      }
      ended.count_down();
    }
  }

  const int count;
  const std::function<void(int)>& piece;  // called only before the call returns
  std::atomic<int> next{0};
  std::latch ended;
  std::mutex failure_guard;
  std::exception_ptr failure;
};

}  // namespace

void RunPiecesAtOnce(int count, const std::function<void(int)>& piece) {
  if (count <= 0) return;
  const auto pieces = std::make_shared<Pieces>(count, piece);
  for (int helper = 1; helper < count; ++helper) {
    if (!QThreadPool::globalInstance()->tryStart([pieces] { pieces->take(); })) break;
  }
  pieces->take();
  pieces->ended.wait();
  if (pieces->failure) std::rethrow_exception(pieces->failure);
}

}  // namespace quillmoor
