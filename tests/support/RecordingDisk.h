#pragma once

#include <QFileDevice>
#include <QSaveFile>
#include <map>
#include <string>
#include <vector>

#include "files/Disk.h"

namespace zem::test {

// The real disk, recording every operation in order, and failing those it is told to: the
// operation's name (write, flush, folder flush, rename, commit, remove) mapped to the reason it
// gives, for its next call only or for every call.
class RecordingDisk : public Disk {
  public:
    std::vector<std::string> done;
    std::map<std::string, std::string> fail_next;
    std::map<std::string, std::string> fail_always;

    DiskFailure Write(QFileDevice& file, std::string_view bytes) override {
        return Record("write", [&] { return Disk::Write(file, bytes); });
    }
    DiskFailure Flush(QFileDevice& file) override {
        return Record("flush", [&] { return Disk::Flush(file); });
    }
    DiskFailure FlushFolder(const QString& folder) override {
        return Record("folder flush", [&] { return Disk::FlushFolder(folder); });
    }
    DiskFailure Rename(const QString& from, const QString& to) override {
        return Record("rename", [&] { return Disk::Rename(from, to); });
    }
    DiskFailure Commit(QSaveFile& file) override {
        return Record("commit", [&] { return Disk::Commit(file); });
    }
    DiskFailure Remove(const QString& path) override {
        return Record("remove", [&] { return Disk::Remove(path); });
    }

  private:
    template <class Operation>
    DiskFailure Record(const std::string& name, Operation operation) {
        done.push_back(name);
        if (const auto next = fail_next.find(name); next != fail_next.end()) {
            std::string why = next->second;
            fail_next.erase(next);
            return why;
        }
        if (const auto always = fail_always.find(name); always != fail_always.end()) {
            return always->second;
        }
        return operation();
    }
};

}  // namespace zem::test
