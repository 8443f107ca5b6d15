// A slow network share to measure on: a FUSE file system that passes every
// request through to a folder after a fixed delay, one round trip each, with
// the kernel's entry, attribute and negative caching off, so that every
// request a program causes reaches it. It answers on several threads, as a
// share answers several callers. At unmount it prints how many requests of
// each kind it answered.
//
//   quillmoor_slow_share [--delay-ms N] FOLDER MOUNT_POINT
//   (delay 1 ms by default; stays in the foreground until unmounted)

#define FUSE_USE_VERSION 312
#include <dirent.h>
#include <fcntl.h>
#include <fuse_lowlevel.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// The kinds of request counted, in the order printed.
enum Kind {
  kLookup,
  kGetattr,
  kSetattr,
  kReadlink,
  kMknod,
  kMkdir,
  kUnlink,
  kRmdir,
  kSymlink,
  kRename,
  kLink,
  kOpen,
  kRead,
  kWrite,
  kFlush,
  kRelease,
  kFsync,
  kOpendir,
  kReaddir,
  kReleasedir,
  kFsyncdir,
  kStatfs,
  kCreate,
  kFallocate,
  kForget,  // told, never answered: no round trip
  // Sizes the counters and the names, so it has to stay last.
  kKindCount
};

// Indexed by Kind when the counts are printed, so a new kind needs its name at the same position
// here.
constexpr std::array<const char*, kKindCount> kKindNames = {
    "LOOKUP", "GETATTR", "SETATTR",   "READLINK", "MKNOD",   "MKDIR",      "UNLINK",
    "RMDIR",  "SYMLINK", "RENAME",    "LINK",     "OPEN",    "READ",       "WRITE",
    "FLUSH",  "RELEASE", "FSYNC",     "OPENDIR",  "READDIR", "RELEASEDIR", "FSYNCDIR",
    "STATFS", "CREATE",  "FALLOCATE", "FORGET"};

// Raised by several threads at once, hence atomic.
std::array<std::atomic<unsigned long long>, kKindCount> answered{};
// Set only while the arguments are read, before the session's threads start, so it needs no lock.
std::chrono::microseconds delay{1000};

// Every answered request pays one round trip before its work.
void Answering(Kind kind) {
  // Only the thread that carries this request sleeps; requests on other threads wait out their
  // delays at the same time.
  ++answered[kind];
  std::this_thread::sleep_for(delay);
}

// A file or directory the kernel knows, held open by an O_PATH descriptor
// so that a rename elsewhere cannot make it point at another entry.
struct Node {
  int fd = -1;
  dev_t device = 0;
  ino_t inode = 0;
  // How many times the kernel was given this node and has not yet forgotten it; at 0 the node is
  // dropped.
  unsigned long long lookups = 0;
};

// The kernel names each node by a number of ours; the root is its own.
std::mutex nodes_mutex;
std::map<fuse_ino_t, Node> nodes;
// Finds the number of a file already known, so that two names of one inode, such as hard links,
// share a node. The open descriptor keeps the inode from being freed, so the pair cannot pass to a
// new file while the node lives.
std::map<std::pair<dev_t, ino_t>, fuse_ino_t> numbers;
// Numbers only go up, so one that was forgotten is not given to another file.
fuse_ino_t next_number = FUSE_ROOT_ID + 1;

// The lock covers the search alone. The reference stays good after it, because a std::map does not
// move its elements when others are added or erased; it ends when this node itself is erased.
Node& NodeOf(fuse_ino_t ino) {
  const std::lock_guard lock(nodes_mutex);
  return nodes[ino];
}

// An O_PATH descriptor cannot be read, written or passed to fchmod. Going through this path
// reaches the same file by calls that take a name, without looking up its real name again.
std::string ProcPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// The entry of `name` in `parent`, counted as one more lookup the kernel
// will forget; an error number when there is none.
int Entry(fuse_ino_t parent, const char* name, fuse_entry_param& entry) {
  // O_NOFOLLOW makes a symbolic link a node of its own instead of its target. NodeOf takes
  // nodes_mutex and lets it go again, so this must come before the lock below, which is not
  // recursive.
  const int fd = ::openat(NodeOf(parent).fd, name, O_PATH | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return errno;
  entry = {};
  if (::fstatat(fd, "", &entry.attr, AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW) != 0) {
    // Kept before the close, which may change errno.
    const int error = errno;
    ::close(fd);
    return error;
  }
  const std::lock_guard lock(nodes_mutex);
  // Search and insertion are one step under the lock, so two threads that look up the same new
  // file agree on one number. The loser finds the entry there and closes its own descriptor.
  const auto [numbered, fresh] =
      numbers.try_emplace({entry.attr.st_dev, entry.attr.st_ino}, next_number);
  if (fresh) {
    ++next_number;
    nodes[numbered->second] = Node{fd, entry.attr.st_dev, entry.attr.st_ino, 0};
  } else {
    ::close(fd);
  }
  // Counted for a known node too, as the kernel gives back one lookup for each entry it was
  // handed.
  ++nodes[numbered->second].lookups;
  entry.ino = numbered->second;
  // With both timeouts at 0 the kernel asks again at each use, which is what brings the requests
  // here to be counted.
  entry.attr_timeout = 0;
  entry.entry_timeout = 0;
  return 0;
}

// Replies with an entry or an error, once in either case, as each FUSE request needs exactly one
// reply.
void ReplyEntry(fuse_req_t request, fuse_ino_t parent, const char* name) {
  fuse_entry_param entry;
  const int error = Entry(parent, name, entry);
  if (error != 0) {
    fuse_reply_err(request, error);
  } else {
    fuse_reply_entry(request, &entry);
  }
}

// Reads errno, so the result has to come straight from the failing call with nothing in between.
// An error of 0 is how FUSE is told of success.
void ReplyStatus(fuse_req_t request, int result) {
  fuse_reply_err(request, result == 0 ? 0 : errno);
}

// Takes back `count` lookups: a node with 3 that loses 2 stays with 1, and one more forget closes
// it. The root was never looked up through Entry, so it is kept for as long as the program runs.
void Forget(fuse_ino_t ino, uint64_t count) {
  if (ino == FUSE_ROOT_ID) return;
  const std::lock_guard lock(nodes_mutex);
  const auto found = nodes.find(ino);
  if (found == nodes.end()) return;
  Node& node = found->second;
  // Bounded by what is left, since the count is unsigned and would wrap round to a huge number.
  node.lookups -= std::min<unsigned long long>(count, node.lookups);
  if (node.lookups > 0) return;
  ::close(node.fd);
  // Goes first, because `node` refers into the element that the next line destroys.
  numbers.erase({node.device, node.inode});
  nodes.erase(found);
}

// The empty path with AT_EMPTY_PATH asks about the descriptor itself, which works for a symbolic
// link as well. The timeout of 0 in the reply keeps the kernel from caching the attributes.
void ReplyAttributes(fuse_req_t request, int fd) {
  struct stat status {};
  if (::fstatat(fd, "", &status, AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW) != 0) {
    fuse_reply_err(request, errno);
    return;
  }
  fuse_reply_attr(request, &status, 0);
}

// An open directory and where its reading stands.
struct OpenDirectory {
  DIR* stream = nullptr;
  off_t offset = 0;
  // Points into the stream's own storage, so it holds only until the next readdir, seekdir or
  // closedir on that stream.
  dirent* pending = nullptr;  // read but not yet given
};

// Each open directory under the number its handle carries.
std::mutex directories_mutex;
std::map<uint64_t, OpenDirectory> directories;
uint64_t next_directory = 1;

// As with NodeOf, the lock guards the map and not the directory found; the reference holds until
// the release erases it.
OpenDirectory& DirectoryOf(const fuse_file_info* info) {
  const std::lock_guard lock(directories_mutex);
  return directories[info->fh];
}

void OnLookup(fuse_req_t request, fuse_ino_t parent, const char* name) {
  Answering(kLookup);
  ReplyEntry(request, parent, name);
}

void OnForget(fuse_req_t request, fuse_ino_t ino, uint64_t count) {
  // Counts without Answering, because the kernel does not wait for a forget and a delay here would
  // stand for no round trip.
  ++answered[kForget];
  Forget(ino, count);
  fuse_reply_none(request);
}

void OnForgetMulti(fuse_req_t request, size_t count, fuse_forget_data* forgets) {
  answered[kForget] += count;
  for (size_t i = 0; i < count; ++i) Forget(forgets[i].ino, forgets[i].nlookup);
  fuse_reply_none(request);
}

void OnGetattr(fuse_req_t request, fuse_ino_t ino, fuse_file_info*) {
  Answering(kGetattr);
  ReplyAttributes(request, NodeOf(ino).fd);
}

// Applies the fields named in `to_set` one after another: mode, owner, size, times. The first
// failure skips the rest, and its errno is still the current one when the reply is made. Success
// replies with the attributes read afresh.
void OnSetattr(fuse_req_t request, fuse_ino_t ino, struct stat* attributes, int to_set,
               fuse_file_info* info) {
  Answering(kSetattr);
  const int fd = NodeOf(ino).fd;
  const std::string path = ProcPath(fd);
  int result = 0;
  if (to_set & FUSE_SET_ATTR_MODE) result = ::chmod(path.c_str(), attributes->st_mode);
  if (result == 0 && (to_set & (FUSE_SET_ATTR_UID | FUSE_SET_ATTR_GID))) {
    // An id of -1 tells fchownat to leave that one as it is, so a change of group alone keeps the
    // owner.
    const uid_t owner = (to_set & FUSE_SET_ATTR_UID) ? attributes->st_uid : static_cast<uid_t>(-1);
    const gid_t group = (to_set & FUSE_SET_ATTR_GID) ? attributes->st_gid : static_cast<gid_t>(-1);
    result = ::fchownat(fd, "", owner, group, AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW);
  }
  if (result == 0 && (to_set & FUSE_SET_ATTR_SIZE)) {
    // An open file is cut through its own handle, which was opened for real; without one, the path
    // has to do, as the node's descriptor is only O_PATH.
    result = info != nullptr ? ::ftruncate(static_cast<int>(info->fh), attributes->st_size)
                             : ::truncate(path.c_str(), attributes->st_size);
  }
  if (result == 0 && (to_set & (FUSE_SET_ATTR_ATIME | FUSE_SET_ATTR_MTIME))) {
    // Both start as "leave alone", so setting one time does not touch the other.
    timespec times[2] = {{0, UTIME_OMIT}, {0, UTIME_OMIT}};
    if (to_set & FUSE_SET_ATTR_ATIME_NOW) {
      times[0].tv_nsec = UTIME_NOW;
    } else if (to_set & FUSE_SET_ATTR_ATIME) {
      times[0] = attributes->st_atim;
    }
    if (to_set & FUSE_SET_ATTR_MTIME_NOW) {
      times[1].tv_nsec = UTIME_NOW;
    } else if (to_set & FUSE_SET_ATTR_MTIME) {
      times[1] = attributes->st_mtim;
    }
    result = info != nullptr ? ::futimens(static_cast<int>(info->fh), times)
                             : ::utimensat(AT_FDCWD, path.c_str(), times, 0);
  }
  if (result != 0) {
    fuse_reply_err(request, errno);
    return;
  }
  ReplyAttributes(request, fd);
}

void OnReadlink(fuse_req_t request, fuse_ino_t ino) {
  Answering(kReadlink);
  // The extra byte is for the terminator, which readlinkat does not write.
  std::vector<char> target(PATH_MAX + 1);
  const ssize_t size = ::readlinkat(NodeOf(ino).fd, "", target.data(), PATH_MAX);
  if (size < 0) {
    fuse_reply_err(request, errno);
    return;
  }
  target[static_cast<size_t>(size)] = '\0';
  fuse_reply_readlink(request, target.data());
}

void OnMknod(fuse_req_t request, fuse_ino_t parent, const char* name, mode_t mode, dev_t device) {
  Answering(kMknod);
  if (::mknodat(NodeOf(parent).fd, name, mode, device) != 0) {
    fuse_reply_err(request, errno);
    return;
  }
  // The reply carries the new entry, which counts as a lookup of its node but not as a LOOKUP
  // request: the share is charged one round trip for the whole step.
  ReplyEntry(request, parent, name);
}

void OnMkdir(fuse_req_t request, fuse_ino_t parent, const char* name, mode_t mode) {
  Answering(kMkdir);
  if (::mkdirat(NodeOf(parent).fd, name, mode) != 0) {
    fuse_reply_err(request, errno);
    return;
  }
  ReplyEntry(request, parent, name);
}

void OnSymlink(fuse_req_t request, const char* target, fuse_ino_t parent, const char* name) {
  Answering(kSymlink);
  if (::symlinkat(target, NodeOf(parent).fd, name) != 0) {
    fuse_reply_err(request, errno);
    return;
  }
  ReplyEntry(request, parent, name);
}

void OnUnlink(fuse_req_t request, fuse_ino_t parent, const char* name) {
  Answering(kUnlink);
  ReplyStatus(request, ::unlinkat(NodeOf(parent).fd, name, 0));
}

void OnRmdir(fuse_req_t request, fuse_ino_t parent, const char* name) {
  Answering(kRmdir);
  ReplyStatus(request, ::unlinkat(NodeOf(parent).fd, name, AT_REMOVEDIR));
}

void OnRename(fuse_req_t request, fuse_ino_t parent, const char* name, fuse_ino_t new_parent,
              const char* new_name, unsigned int flags) {
  Answering(kRename);
  // The flags go through unchanged, so a rename that must not replace an existing name is refused
  // by the folder's own file system.
  ReplyStatus(request,
              ::renameat2(NodeOf(parent).fd, name, NodeOf(new_parent).fd, new_name, flags));
}

void OnLink(fuse_req_t request, fuse_ino_t ino, fuse_ino_t new_parent, const char* new_name) {
  Answering(kLink);
  const std::string path = ProcPath(NodeOf(ino).fd);
  // AT_SYMLINK_FOLLOW steps through the /proc link to the file behind it; without it the call
  // would try to link the /proc entry itself.
  if (::linkat(AT_FDCWD, path.c_str(), NodeOf(new_parent).fd, new_name, AT_SYMLINK_FOLLOW) != 0) {
    fuse_reply_err(request, errno);
    return;
  }
  ReplyEntry(request, new_parent, new_name);
}

void OnOpen(fuse_req_t request, fuse_ino_t ino, fuse_file_info* info) {
  Answering(kOpen);
  // The /proc path is itself a symbolic link, so O_NOFOLLOW would make the open fail with ELOOP.
  const int fd = ::open(ProcPath(NodeOf(ino).fd).c_str(), (info->flags & ~O_NOFOLLOW) | O_CLOEXEC);
  if (fd < 0) {
    fuse_reply_err(request, errno);
    return;
  }
  // The handle is the plain descriptor; reads, writes, syncs and the release cast it back.
  info->fh = static_cast<uint64_t>(fd);
  fuse_reply_open(request, info);
}

void OnCreate(fuse_req_t request, fuse_ino_t parent, const char* name, mode_t mode,
              fuse_file_info* info) {
  Answering(kCreate);
  const int fd =
      ::openat(NodeOf(parent).fd, name, ((info->flags | O_CREAT) & ~O_NOFOLLOW) | O_CLOEXEC, mode);
  if (fd < 0) {
    fuse_reply_err(request, errno);
    return;
  }
  fuse_entry_param entry;
  // Creating needs two descriptors: the open one for the handle, and the O_PATH one that Entry
  // keeps for the node.
  const int error = Entry(parent, name, entry);
  if (error != 0) {
    ::close(fd);
    fuse_reply_err(request, error);
    return;
  }
  info->fh = static_cast<uint64_t>(fd);
  fuse_reply_create(request, &entry, info);
}

void OnRead(fuse_req_t request, fuse_ino_t, size_t size, off_t offset, fuse_file_info* info) {
  Answering(kRead);
  std::vector<char> buffer(size);
  // pread takes its position from the request, so threads that read through one handle do not
  // disturb each other. At the end of the file it gives 0 bytes, and the empty reply says so.
  const ssize_t got = ::pread(static_cast<int>(info->fh), buffer.data(), size, offset);
  if (got < 0) {
    fuse_reply_err(request, errno);
    return;
  }
  fuse_reply_buf(request, buffer.data(), static_cast<size_t>(got));
}

void OnWrite(fuse_req_t request, fuse_ino_t, const char* bytes, size_t size, off_t offset,
             fuse_file_info* info) {
  Answering(kWrite);
  const ssize_t written = ::pwrite(static_cast<int>(info->fh), bytes, size, offset);
  if (written < 0) {
    fuse_reply_err(request, errno);
    return;
  }
  // May be fewer bytes than asked for; the caller is told the true number.
  fuse_reply_write(request, static_cast<size_t>(written));
}

void OnFlush(fuse_req_t request, fuse_ino_t, fuse_file_info* info) {
  Answering(kFlush);
  // Closing a duplicate gives the errors that closing the file would.
  ReplyStatus(request, ::close(::dup(static_cast<int>(info->fh))));
}

void OnRelease(fuse_req_t request, fuse_ino_t, fuse_file_info* info) {
  Answering(kRelease);
  ::close(static_cast<int>(info->fh));
  fuse_reply_err(request, 0);
}

void OnFsync(fuse_req_t request, fuse_ino_t, int data_only, fuse_file_info* info) {
  Answering(kFsync);
  const int fd = static_cast<int>(info->fh);
  ReplyStatus(request, data_only != 0 ? ::fdatasync(fd) : ::fsync(fd));
}

void OnFallocate(fuse_req_t request, fuse_ino_t, int mode, off_t offset, off_t length,
                 fuse_file_info* info) {
  Answering(kFallocate);
  ReplyStatus(request, ::fallocate(static_cast<int>(info->fh), mode, offset, length));
}

void OnOpendir(fuse_req_t request, fuse_ino_t ino, fuse_file_info* info) {
  Answering(kOpendir);
  // Opens the directory afresh for reading, since the node's O_PATH descriptor cannot list
  // entries. On success the stream owns this descriptor, and closedir closes it.
  const int fd = ::openat(NodeOf(ino).fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* stream = fd < 0 ? nullptr : ::fdopendir(fd);
  if (stream == nullptr) {
    const int error = errno;
    if (fd >= 0) ::close(fd);
    fuse_reply_err(request, error);
    return;
  }
  {
    const std::lock_guard lock(directories_mutex);
    // Drawn under the same lock as the insertion, so no two open directories share a number.
    info->fh = next_directory++;
    directories[info->fh] = OpenDirectory{stream};
  }
  fuse_reply_open(request, info);
}

// Fills one reply with as many entries as fit in `size`. An entry that does not fit stays in
// `pending` and opens the next reply, so a listing read in order needs no seek and loses nothing.
void OnReaddir(fuse_req_t request, fuse_ino_t, size_t size, off_t offset, fuse_file_info* info) {
  Answering(kReaddir);
  OpenDirectory& directory = DirectoryOf(info);
  // Only a caller that jumps, such as one that rewinds to 0, gets here; the pending entry belongs
  // to the old place and is dropped.
  if (offset != directory.offset) {
    ::seekdir(directory.stream, offset);
    directory.pending = nullptr;
    directory.offset = offset;
  }
  std::vector<char> buffer(size);
  size_t filled = 0;
  for (;;) {
    if (directory.pending == nullptr) {
      // readdir returns null both at the end and on an error, and only errno tells them apart, so
      // it is cleared first.
      errno = 0;
      directory.pending = ::readdir(directory.stream);
      if (directory.pending == nullptr) {
        // With entries already gathered, those are sent instead of the error.
        if (errno != 0 && filled == 0) {
          fuse_reply_err(request, errno);
          return;
        }
        break;
      }
    }
    struct stat status {};
    status.st_ino = directory.pending->d_ino;
    // The directory entry's type is the file type part of a mode shifted down by 12 bits: DT_DIR,
    // 4, becomes 0x4000, which is S_IFDIR.
    status.st_mode = static_cast<mode_t>(directory.pending->d_type) << 12;
    const off_t next = directory.pending->d_off;
    // Returns the room the entry needs even when it is too large, and in that case writes nothing,
    // so the comparison below decides whether it was added.
    const size_t needed = fuse_add_direntry(request, buffer.data() + filled, size - filled,
                                            directory.pending->d_name, &status, next);
    if (needed > size - filled) break;
    filled += needed;
    directory.pending = nullptr;
    // The place after this entry, which the kernel sends back as `offset` when it goes on.
    directory.offset = next;
  }
  // With nothing filled in, this is the empty reply that marks the end of the directory.
  fuse_reply_buf(request, buffer.data(), filled);
}

void OnReleasedir(fuse_req_t request, fuse_ino_t, fuse_file_info* info) {
  Answering(kReleasedir);
  ::closedir(DirectoryOf(info).stream);
  // Taken only after DirectoryOf has let go of the same mutex; held any earlier, it would lock the
  // thread against itself.
  const std::lock_guard lock(directories_mutex);
  directories.erase(info->fh);
  fuse_reply_err(request, 0);
}

void OnFsyncdir(fuse_req_t request, fuse_ino_t, int data_only, fuse_file_info* info) {
  Answering(kFsyncdir);
  const int fd = ::dirfd(DirectoryOf(info).stream);
  ReplyStatus(request, data_only != 0 ? ::fdatasync(fd) : ::fsync(fd));
}

void OnStatfs(fuse_req_t request, fuse_ino_t ino) {
  Answering(kStatfs);
  struct statvfs status {};
  if (::fstatvfs(NodeOf(ino).fd, &status) != 0) {
    fuse_reply_err(request, errno);
    return;
  }
  fuse_reply_statfs(request, &status);
}

// Writes one "KIND count" line for each kind that occurred, then the total as "answered N". With 3
// LOOKUP, 1 OPENDIR and 2 FORGET the total is 4, as forgets are no round trips.
void PrintCounts() {
  unsigned long long total = 0;
  for (int kind = 0; kind < kKindCount; ++kind) {
    const unsigned long long count = answered[kind];
    if (count == 0) continue;
    std::printf("%s %llu\n", kKindNames[kind], count);
    if (kind != kForget) total += count;
  }
  std::printf("answered %llu\n", total);
  std::fflush(stdout);
}

int Usage() {
  std::fprintf(stderr, "usage: quillmoor_slow_share [--delay-ms N] FOLDER MOUNT_POINT\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> places;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--delay-ms" && i + 1 < argc) {
      // Milliseconds may have a fraction: "1.5" gives 1500 microseconds. As the last argument,
      // with no value after it, the option falls through to the usage text.
      delay = std::chrono::microseconds(static_cast<long>(std::atof(argv[++i]) * 1000));
    } else if (!argument.empty() && argument[0] != '-') {
      places.push_back(argument);
    } else {
      return Usage();
    }
  }
  if (places.size() != 2) return Usage();
  // The kernel has applied the caller's umask to every mode it passes on.
  ::umask(0);
  // Entered by hand under the number FUSE reserves for the root, since no lookup will ever create
  // it.
  Node& root = nodes[FUSE_ROOT_ID];
  // Opened before the mount, so the descriptor keeps to the folder below even if the mount then
  // covers it.
  root.fd = ::open(places[0].c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (root.fd < 0) {
    std::perror(places[0].c_str());
    return 1;
  }

  // An operation left null is handled by libfuse itself, with neither delay nor count. readdirplus
  // is one of them, so listings carry no attributes and a program that wants them pays for further
  // requests.
  fuse_lowlevel_ops operations{};
  operations.lookup = OnLookup;
  operations.forget = OnForget;
  operations.forget_multi = OnForgetMulti;
  operations.getattr = OnGetattr;
  operations.setattr = OnSetattr;
  operations.readlink = OnReadlink;
  operations.mknod = OnMknod;
  operations.mkdir = OnMkdir;
  operations.symlink = OnSymlink;
  operations.unlink = OnUnlink;
  operations.rmdir = OnRmdir;
  operations.rename = OnRename;
  operations.link = OnLink;
  operations.open = OnOpen;
  operations.create = OnCreate;
  operations.read = OnRead;
  operations.write = OnWrite;
  operations.flush = OnFlush;
  operations.release = OnRelease;
  operations.fsync = OnFsync;
  operations.fallocate = OnFallocate;
  operations.opendir = OnOpendir;
  operations.readdir = OnReaddir;
  operations.releasedir = OnReleasedir;
  operations.fsyncdir = OnFsyncdir;
  operations.statfs = OnStatfs;

  const std::string source_option = "fsname=" + places[0] + ",subtype=quillmoor_slow_share";
  std::vector<char*> fuse_arguments = {argv[0], const_cast<char*>("-o"),
                                       const_cast<char*>(source_option.c_str())};
  fuse_args arguments =
      FUSE_ARGS_INIT(static_cast<int>(fuse_arguments.size()), fuse_arguments.data());
  fuse_session* session = fuse_session_new(&arguments, &operations, sizeof operations, nullptr);
  if (session == nullptr) return 1;
  // Stays 1 unless the loop runs and ends without an error, so a failed mount or signal set-up
  // shows in the exit status.
  int status = 1;
  if (fuse_set_signal_handlers(session) == 0) {
    if (fuse_session_mount(session, places[1].c_str()) == 0) {
      fuse_loop_config* loop = fuse_loop_cfg_create();
      // Bounds how many requests can wait out their delay side by side.
      fuse_loop_cfg_set_max_threads(loop, 16);
      // Unmounted, or stopped by a signal: either way the counts stand.
      status = fuse_session_loop_mt(session, loop) < 0 ? 1 : 0;
      fuse_loop_cfg_destroy(loop);
      // Comes before the counts are printed, when the loop has ended and no more requests are
      // being served.
      fuse_session_unmount(session);
      PrintCounts();
    }
    fuse_remove_signal_handlers(session);
  }
  fuse_session_destroy(session);
  fuse_opt_free_args(&arguments);
  return status;
}
