// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/zip_extractor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>
#include <vector>

#include "device/shared_library.h"

namespace device {

namespace fs = std::filesystem;

namespace {

// libzip, opened on the first archive to unpack: a session that finds its word database in
// place never loads it (nor the crypto library behind it).
// clang-format off
#define FW_ZIP_FUNCTIONS(X)   \
  X(zip_open)                 \
  X(zip_discard)              \
  X(zip_error_init_with_code) \
  X(zip_error_strerror)       \
  X(zip_error_fini)           \
  X(zip_get_num_entries)      \
  X(zip_stat_init)            \
  X(zip_stat_index)           \
  X(zip_strerror)             \
  X(zip_fopen_index)          \
  X(zip_fread)                \
  X(zip_fclose)               \
  X(zip_file_strerror)
// clang-format on

struct ZipLibrary {
// decltype takes the signature from zip.h, so a call through the table is type checked like a
// direct one. The leading :: is needed because the member has the function's own name.
#define FW_ZIP_MEMBER(name) decltype(&::name) name = nullptr;
  FW_ZIP_FUNCTIONS(FW_ZIP_MEMBER)
#undef FW_ZIP_MEMBER
};

// Throws ZipError when the library cannot be loaded.
const ZipLibrary& libzip() {
  struct Loaded {
    SharedLibrary library{FW_LIBZIP_LIBRARY};
    ZipLibrary table;
    Loaded() {
#define FW_ZIP_BIND(name) FW_LINKED_BIND(library, table, name);
      FW_ZIP_FUNCTIONS(FW_ZIP_BIND)
#undef FW_ZIP_BIND
    }
  };
  // Built once, on the first call. The test for failure stands outside the constructor, so a
  // failed load is kept and reported again on later calls instead of being retried.
  static const Loaded loaded;
  if (!loaded.library.ok()) throw ZipError("cannot unpack zip archives: " + loaded.library.error());
  return loaded.table;
}

// zip_discard closes the archive without writing anything back. unique_ptr skips the call for a
// null handle, so a failed open needs no special case.
struct ArchiveCloser {
  void operator()(zip_t* za) const { libzip().zip_discard(za); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

// Drops the code that zip_fclose returns; it serves the error paths, while writeTemp closes a
// fully read entry by hand to see that code.
struct EntryCloser {
  void operator()(zip_file_t* zf) const { libzip().zip_fclose(zf); }
};
using Entry = std::unique_ptr<zip_file_t, EntryCloser>;

std::string openErrorText(int code) {
  zip_error_t error;
  libzip().zip_error_init_with_code(&error, code);
  // The text belongs to the error object, so it is copied into a string before zip_error_fini
  // frees it.
  std::string text = libzip().zip_error_strerror(&error);
  libzip().zip_error_fini(&error);
  return text;
}

// Why a name is refused, or empty when the name may be unpacked (the folder check comes later).
std::string refusalReason(std::string_view name) {
  if (name.empty()) return "empty name";
  if (name.front() == '/' || name.front() == '\\') return "absolute path";
  if (name.find('\\') != std::string_view::npos) return "backslash in name";
  if (name.find(':') != std::string_view::npos) return "drive letter or colon in name";
  std::size_t start = 0;
  // Checks whole parts between slashes: "a/../b" is refused at its second part, while "a..b"
  // passes. With <=, a name ending in "/" gets one last empty part, which is harmless to substr.
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    if (name.substr(start, end - start) == "..") return "\"..\" part in name";
    start = end + 1;
  }
  return {};
}

bool isInside(const fs::path& root, const fs::path& p) {
  // Compares part by part, not by characters, so /data/out2 does not count as inside /data/out.
  auto [r, q] = std::mismatch(root.begin(), root.end(), p.begin(), p.end());
  // A trailing empty part of root ("dir/") matches anything.
  return r == root.end() || (std::next(r) == root.end() && r->empty());
}

// Removes what a failed unpacking left behind; never throws.
class Cleanup {
 public:
  ~Cleanup() {
    if (committed_) return;
    std::error_code ec;
    for (const auto& f : tempFiles_) fs::remove(f, ec);
    // Newest first, because fs::remove deletes a folder only when it is empty. A folder that holds
    // something else stays, and the error is ignored.
    for (auto it = madeFolders_.rbegin(); it != madeFolders_.rend(); ++it) fs::remove(*it, ec);
  }
  void tempFile(const fs::path& p) { tempFiles_.push_back(p); }
  void commit() { committed_ = true; }

  // Creates folder and its missing parents, remembering which ones were new.
  void makeFolders(const fs::path& folder) {
    std::vector<fs::path> missing;
    // Walks up from the deepest folder, so for a/b/c the list is c, b, a; it is stored reversed,
    // parents first. symlink_status makes a dangling link count as existing, so it is not recorded
    // as ours.
    for (fs::path p = folder; !p.empty() && !fs::exists(fs::symlink_status(p)); p = p.parent_path())
      missing.push_back(p);
    fs::create_directories(folder);
    madeFolders_.insert(madeFolders_.end(), missing.rbegin(), missing.rend());
  }

 private:
  std::vector<fs::path> tempFiles_;
  std::vector<fs::path> madeFolders_;
  bool committed_ = false;
};

struct Pending {
  fs::path temp, final;
};

// Holds the state of one unpacking: the constructor resolves the target and opens the archive,
// then run() does the work. Errors leave as ZipError through fail(), and the destruction of
// cleanup_ undoes what was not committed, so the steps need no undo code of their own.
class Extraction {
 public:
  Extraction(const std::string& archivePath, const std::string& targetFolder) : archivePath_(archivePath) {
    std::error_code ec;
    // Symbolic links in the target are resolved here, since makeFolderInside later compares this
    // path with other canonical paths.
    root_ = fs::canonical(targetFolder, ec);
    if (ec || !fs::is_directory(root_))
      throw ZipError("cannot unpack zip archive '" + archivePath_ + "': target folder '" + targetFolder +
                     "' does not exist");
    int code = 0;
    archive_.reset(libzip().zip_open(archivePath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!archive_) throw ZipError("cannot open zip archive '" + archivePath_ + "': " + openErrorText(code));
  }

  void run() {
    const zip_int64_t count = libzip().zip_get_num_entries(archive_.get(), 0);
    if (count < 0) fail("cannot list entries");
    std::vector<Pending> pending;
    // Renaming starts only after this loop has ended, so a bad entry stops the work while the new
    // data is still in temporary files. If two entries share a name, the later one is renamed last
    // and wins.
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) unpackEntry(i, pending);
    for (const auto& p : pending) {
      std::error_code ec;
      fs::rename(p.temp, p.final, ec);
      if (ec) fail("cannot move into place: " + ec.message(), p.final.string());
    }
    // Without this the destructor would also delete the empty folders that the archive asked for.
    cleanup_.commit();
  }

 private:
  [[noreturn]] void fail(const std::string& what) const {
    throw ZipError("zip archive '" + archivePath_ + "': " + what);
  }
  [[noreturn]] void fail(const std::string& what, const std::string& entry) const {
    throw ZipError("zip archive '" + archivePath_ + "', entry '" + entry + "': " + what);
  }

  void unpackEntry(zip_uint64_t index, std::vector<Pending>& pending) {
    zip_stat_t st;
    libzip().zip_stat_init(&st);
    if (libzip().zip_stat_index(archive_.get(), index, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
      fail("cannot read entry " + std::to_string(index) + ": " + libzip().zip_strerror(archive_.get()));
    const std::string name = st.name;
    if (auto reason = refusalReason(name); !reason.empty()) fail("refused: " + reason, name);

    // back() needs a name that is not empty, which refusalReason has ensured. Zip archives mark a
    // folder by a trailing slash.
    const bool isFolder = name.back() == '/';
    // Normalising drops "." parts, so "a/./b" becomes a/b below the root. This check sees only the
    // spelling of the path; links are followed in makeFolderInside.
    fs::path dest = (root_ / (isFolder ? name.substr(0, name.size() - 1) : name)).lexically_normal();
    if (!isInside(root_, dest)) fail("refused: resolves outside the target folder", name);

    if (isFolder) {
      makeFolderInside(dest, name);
      return;
    }
    // A name such as "a/." normalises to a path ending in a slash, which has no file name.
    if (!dest.has_filename() || dest.filename() == ".") fail("refused: not a file name", name);
    makeFolderInside(dest.parent_path(), name);
    // symlink_status does not follow links, so a link to a folder passes here, and the later
    // rename replaces the link itself.
    if (fs::is_directory(fs::symlink_status(dest))) fail("refused: a folder has this name", name);
    pending.push_back({writeTemp(index, st, dest, name), dest});
  }

  // Creates the folder, then checks that it really lies inside the target (symbolic links).
  void makeFolderInside(const fs::path& folder, const std::string& name) {
    std::error_code ec;
    try {
      cleanup_.makeFolders(folder);
    } catch (const fs::filesystem_error& e) {
      fail(std::string("cannot create folder: ") + e.what(), name);
    }
    // Must come after the creation, since canonical fails on a missing path. If root/link points
    // to /etc, the result is /etc and the entry is refused.
    const fs::path real = fs::canonical(folder, ec);
    if (ec || !isInside(root_, real)) fail("refused: resolves outside the target folder", name);
  }

  fs::path writeTemp(zip_uint64_t index, const zip_stat_t& st, const fs::path& dest,
                     const std::string& name) {
    // The temporary file sits in the destination's folder so that the rename stays within one file
    // system. mkstemp overwrites the six X's in place, which is why pattern is not const.
    std::string pattern = (dest.parent_path() / ("." + dest.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) fail(std::string("cannot create temporary file: ") + std::strerror(errno), name);
    const fs::path temp = pattern;
    // Registered before the next step that can fail, so that each later fail() leaves the removal
    // to cleanup_.
    cleanup_.tempFile(temp);
    ::fchmod(fd, 0644);

    Entry entry(libzip().zip_fopen_index(archive_.get(), index, 0));
    if (!entry) {
      ::close(fd);
      fail(std::string("cannot read: ") + libzip().zip_strerror(archive_.get()), name);
    }
    std::vector<char> buffer(1 << 16);
    zip_uint64_t total = 0;
    for (;;) {
      const zip_int64_t n = libzip().zip_fread(entry.get(), buffer.data(), buffer.size());
      if (n < 0) {
        // Copied now, because the message belongs to the entry, which is closed when fail()
        // unwinds.
        const std::string why = libzip().zip_file_strerror(entry.get());
        ::close(fd);
        fail("damaged data: " + why, name);
      }
      if (n == 0) break;
      // write may take less than it was given: of 65536 bytes it may take 40000, and the next pass
      // offers the other 25536. A call interrupted by a signal is simply repeated.
      for (zip_int64_t off = 0; off < n;) {
        const ssize_t w = ::write(fd, buffer.data() + off, static_cast<std::size_t>(n - off));
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
          // Saved before close, which can change errno.
          const std::string why = std::strerror(errno);
          ::close(fd);
          fail("cannot write: " + why, name);
        }
        off += w;
      }
      total += static_cast<zip_uint64_t>(n);
    }
    // release() gives up ownership, so the entry is not closed a second time by EntryCloser.
    const int closeCode = libzip().zip_fclose(entry.release());
    if (closeCode != 0) {
      ::close(fd);
      fail("damaged data: " + openErrorText(closeCode), name);
    }
    if ((st.valid & ZIP_STAT_SIZE) && total != st.size) {
      ::close(fd);
      fail("damaged data: " + std::to_string(total) + " bytes read, " + std::to_string(st.size) + " expected",
           name);
    }
    // The rename must never publish a file whose bytes are not yet on disk.
    const bool synced = ::fsync(fd) == 0;
    // close may overwrite errno, so the fsync error is kept; when both fail, that earlier one is
    // reported.
    const int syncError = errno;
    if (::close(fd) != 0 || !synced)
      fail(std::string("cannot write: ") + std::strerror(synced ? errno : syncError), name);
    return temp;
  }

  std::string archivePath_;
  fs::path root_;
  Archive archive_;
  Cleanup cleanup_;
};

}  // namespace

void extractZip(const std::string& archivePath, const std::string& targetFolder) {
  // The temporary object is destroyed during unwinding, so cleanup has run before the caller
  // handles the exception.
  Extraction(archivePath, targetFolder).run();
}

}  // namespace device
