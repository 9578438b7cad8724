/*
 * Turns the sources of assets into packed files, and skips those whose stamp shows that nothing
 * has changed. A Job joins a registered baker to one address, and Run compares its key with the
 * stamp, bakes or takes the bytes from the cache, and writes the output. BakeAll shares the jobs
 * out among threads, collects their mistakes and then removes files that belong to no job. Refresh
 * runs a single job on the calling thread.
 */
#include "content/Bakery.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "content/Mistakes.h"
#include "engine/assets/Content.h"
#include "engine/assets/DataFolder.h"
#include "engine/assets/Packing.h"
#include "engine/assets/Pipeline.h"
#include "engine/core/Hash.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct Job {
    // Points into the list of registered bakers, which must stay in place while jobs exist.
    const Baker* baker;
    std::string address;

    fs::path Output() const { return Content::Current().BakedPath(baker->kind, address); }
    fs::path Stamp() const { return fmt::format("{}/stamps/{}.{}", FindDataFolder(), address, baker->kind); }

    std::string Key() const {
        const uint64_t source = baker->fingerprint
                                    ? baker->fingerprint(address)
                                    : Content::Current().Definition(baker->kind, address).Hash();
        // A new version changes the keys of the whole kind, so its assets are baked again. For
        // version 8 and hash 255 the key ends in `-8-00000000000000ff`. It also names the file in
        // the cache.
        return fmt::format("{}-{}-{:016x}", baker->kind, baker->version, HashText(address, source));
    }
};

/// Another process may be reading or writing the same file, so it appears whole or not at all.
void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    // The thread's number keeps two writers of one file apart. The partial file lies in the same
    // folder, so the rename stays on one file system and replaces the old file in one step.
    const fs::path partial = fmt::format("{}.{}.partial", path.string(), gettid());
    std::ofstream file(partial, std::ios::binary);
    // Flushing first lets a full disk show up here, before the rename puts a cut-off file in
    // place.
    if (!(file << bytes).flush()) throw std::runtime_error("Cannot write " + partial.string());
    fs::rename(partial, path);
}

std::string BakeOrRecall(const Job& job, const std::string& key) {
    const char* cacheFolder = std::getenv("PIBBO_BAKE_CACHE");
    if (!cacheFolder) return job.baker->bake(job.address);

    const fs::path cached = fs::path(cacheFolder) / key;
    // Needs no check of its age, since a changed source or version looks for another name. The
    // cache holds the bytes as they are before packing.
    if (std::ifstream file{cached, std::ios::binary}) return {std::istreambuf_iterator(file), {}};
    std::string bytes = job.baker->bake(job.address);
    WriteFile(cached, bytes);
    return bytes;
}

/// Whether anything had to be done.
bool Run(const Job& job) {
    const std::string key = job.Key();
    std::string stamped;
    std::ifstream(job.Stamp()) >> stamped;
    // Without a stamp the text stays empty and matches no key. A matching stamp is not enough
    // either, as the output may have been deleted.
    if (stamped == key && fs::exists(job.Output())) return false;

    WriteFile(job.Output(), Pack(BakeOrRecall(job, key)));
    // The stamp comes last: if baking or writing fails before it, the old stamp remains and the
    // next run tries again.
    WriteFile(job.Stamp(), key);
    return true;
}

std::vector<Job> AllJobs() {
    std::vector<Job> jobs;
    for (const Baker& baker : Registered<Baker>::All()) {
        for (std::string& address :
             baker.addresses ? baker.addresses() : Content::Current().Addresses(baker.kind)) {
            jobs.push_back({&baker, std::move(address)});
        }
    }
    return jobs;
}

void RemoveOrphans(const std::vector<Job>& jobs) {
    std::set<fs::path> wanted;
    // Jobs that failed count too, so the earlier output of an asset with a mistake is kept. Paths
    // are compared by their spelling, so Output must begin with the folder as it is written below.
    for (const Job& job : jobs) wanted.insert(job.Output());
    const fs::path folder = FindDataFolder() + "/baked";
    // Walking through a folder that does not exist would throw.
    fs::create_directories(folder);
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder)) {
        if (file.is_regular_file() && !wanted.contains(file.path())) fs::remove(file);
    }
}

}  // namespace

void Refresh(std::string_view kind, std::string_view address) {
    const std::vector<Baker>& bakers = Registered<Baker>::All();
    const auto baker = std::ranges::find(bakers, kind, &Baker::kind);
    // Unlike in BakeAll, a failure here goes on to the caller.
    if (baker != bakers.end()) Run({&*baker, std::string(address)});
}

bool BakeAll() {
    const std::vector<Job> jobs = AllJobs();
    Mistakes mistakes;
    std::atomic<size_t> next = 0;
    std::atomic<int> bakedCount = 0;
    const auto work = [&] {
        // The shared counter hands each index to one thread, and a thread stops when it draws one
        // past the end.
        for (size_t index = next++; index < jobs.size(); index = next++) {
            const Job& job = jobs[index];
            // Try keeps one asset's exception from stopping the others; one that left the thread
            // would end the program.
            mistakes.Try(job.baker->kind, job.address, [&] { bakedCount += Run(job) ? 1 : 0; });
        }
    };
    // The number of cores may be reported as 0 when it is unknown.
    std::vector<std::thread> workers(std::max(std::thread::hardware_concurrency(), 1u));
    for (std::thread& worker : workers) worker = std::thread(work);
    // The workers must be done before the lines below, because the count of mistakes is read
    // without a lock.
    for (std::thread& worker : workers) worker.join();

    RemoveOrphans(jobs);
    if (bakedCount > 0) fmt::print("Baked {} of {} assets.\n", bakedCount.load(), jobs.size());
    return mistakes.Count() == 0;
}
