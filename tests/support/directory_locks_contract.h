/*
 * Takes holds on folders through a LocksWorld<Impl> and checks who else may then hold them. A hold
 * lasts as long as its unique_ptr, so a test keeps a folder held by keeping the pointer in a
 * local, and frees it by resetting the pointer or dropping a temporary. A null pointer is the
 * answer for a folder that is already held. The last test drives HoldForRun, which tries again as
 * long as its callback says so, against the same locks.
 */
#pragma once

// What every implementation of DirectoryLocks does, as one typed suite.
// To run it on Impl, specialize LocksWorld<Impl>:
//   LocksWorld();                        // a fresh world with two folders
//   DirectoryLocks& Locks();
//   std::string Folder(int which);       // 0 or 1: two distinct folders
//   std::string SameFolderOtherName();   // folder 0 under a second name
//   std::string Missing();               // a folder that does not exist
// and instantiate: INSTANTIATE_TYPED_TEST_SUITE_P(Name, DirectoryLocksContract, Types<Impl>);

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/directory_locks.h"

namespace quillmoor {

template <class Impl>
class LocksWorld;

template <class Impl>
class DirectoryLocksContract : public testing::Test {
 protected:
  using Purpose = DirectoryLocks::Purpose;
  // The caller owns what comes back. A result that is not stored is released at the end of its
  // statement.
  std::unique_ptr<DirectoryHold> Hold(const std::string& folder, Purpose purpose) {
    return world_.Locks().TryHold(folder, purpose);
  }
  LocksWorld<Impl> world_;
};

TYPED_TEST_SUITE_P(DirectoryLocksContract);

TYPED_TEST_P(DirectoryLocksContract, OneHolderAtATimeForEachPurpose) {
  for (const auto purpose : {DirectoryLocks::Purpose::Run, DirectoryLocks::Purpose::Watch}) {
    SCOPED_TRACE(purpose == DirectoryLocks::Purpose::Run ? "run" : "watch");
    std::unique_ptr<DirectoryHold> first = this->Hold(this->world_.Folder(0), purpose);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(nullptr, this->Hold(this->world_.Folder(0), purpose));
    // Only the owner's release may free the folder; the refused attempt above must not have done
    // so.
    first.reset();
    EXPECT_NE(nullptr, this->Hold(this->world_.Folder(0), purpose));
  }
}

TYPED_TEST_P(DirectoryLocksContract, AWatchLeavesRunsOfItsFolderFree) {
  const auto watch = this->Hold(this->world_.Folder(0), DirectoryLocks::Purpose::Watch);
  ASSERT_NE(nullptr, watch);
  EXPECT_NE(nullptr, this->Hold(this->world_.Folder(0), DirectoryLocks::Purpose::Run));
}

TYPED_TEST_P(DirectoryLocksContract, OtherFoldersAreHeldApart) {
  const auto run = this->Hold(this->world_.Folder(0), DirectoryLocks::Purpose::Run);
  ASSERT_NE(nullptr, run);
  EXPECT_NE(nullptr, this->Hold(this->world_.Folder(1), DirectoryLocks::Purpose::Run));
}

TYPED_TEST_P(DirectoryLocksContract, AFolderIsHeldWhateverNameReachesIt) {
  const auto run = this->Hold(this->world_.Folder(0), DirectoryLocks::Purpose::Run);
  ASSERT_NE(nullptr, run);
  // The lock must go by the folder itself, not by the text of its path.
  EXPECT_EQ(nullptr, this->Hold(this->world_.SameFolderOtherName(), DirectoryLocks::Purpose::Run));
}

TYPED_TEST_P(DirectoryLocksContract, AMissingFolderNeverKeepsARunWaiting) {
  // This hold stays alive through the second attempt, so success there means that holds on a
  // missing folder do not exclude each other.
  const auto first = this->Hold(this->world_.Missing(), DirectoryLocks::Purpose::Run);
  EXPECT_NE(nullptr, first);
  EXPECT_NE(nullptr, this->Hold(this->world_.Missing(), DirectoryLocks::Purpose::Run));
}

TYPED_TEST_P(DirectoryLocksContract, ARunWaitsForTheHolderAndGivesUpWhenTold) {
  auto holder = this->Hold(this->world_.Folder(0), DirectoryLocks::Purpose::Run);
  int asked = 0;
  // The holder lets go while the second run waits.
  const auto waited = HoldForRun(this->world_.Locks(), this->world_.Folder(0), [&] {
    // The first question leaves the holder in place; the second frees it and says to go on, so the
    // next try succeeds and asked stays at 2.
    if (++asked == 2) holder.reset();
    return true;
  });
  EXPECT_NE(nullptr, waited);
  EXPECT_EQ(2, asked);
  asked = 0;
  // The folder is still held by waited, so this call can only end through its callback, after one
  // question.
  EXPECT_EQ(nullptr, HoldForRun(this->world_.Locks(), this->world_.Folder(0), [&] {
              ++asked;
              return false;
            }));
  EXPECT_EQ(1, asked);
}

REGISTER_TYPED_TEST_SUITE_P(DirectoryLocksContract, OneHolderAtATimeForEachPurpose,
                            AWatchLeavesRunsOfItsFolderFree, OtherFoldersAreHeldApart,
                            AFolderIsHeldWhateverNameReachesIt, AMissingFolderNeverKeepsARunWaiting,
                            ARunWaitsForTheHolderAndGivesUpWhenTold);

}  // namespace quillmoor
