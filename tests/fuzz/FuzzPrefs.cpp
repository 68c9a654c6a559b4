// Fuzz target: any bytes as the saved game. The store opens it without an exception,
// reads every key it holds, saves, and a second start reads back what was saved.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/SqlitePrefStore.h"

namespace fs = std::filesystem;

namespace {

// A directory of this process's own, on a memory file system when there is one: the
// store syncs, and syncs there cost nothing.
const fs::path& scratch() {
    static const fs::path dir = [] {
        fs::path base =
            fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        fs::path d = base / ("bayline-fuzz-prefs-" + std::to_string(::getpid()));
        std::atexit([] { fs::remove_all(scratch()); });
        return d;
    }();
    return dir;
}

void readEverything(const engine::SqlitePrefStore& store) {
    for (const std::string& key : store.keys()) {
        switch (store.typeOf(key).value_or(engine::PrefType::String)) {
            case engine::PrefType::Int:
                (void)store.getInt(key), (void)store.getInt64(key);
                break;
            case engine::PrefType::Float:
                (void)store.getFloat(key);
                break;
            case engine::PrefType::String:
                (void)store.getString(key);
                break;
        }
        (void)store.getInt(key, 3);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fs::remove_all(scratch());
    fs::create_directories(scratch());
    const std::string file = (scratch() / "prefs.db").string();
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    bool kept;
    {
        engine::SqlitePrefStore store(file);
        readEverything(store);
        store.setInt("Coins", 7);
        store.transaction([&] {
            store.setString("name", "fuzz");
            store.setInt64("Big", std::int64_t{1} << 40);
        });
        kept = store.keepsProgress();
    }
    engine::SqlitePrefStore again(file);
    readEverything(again);
    if (kept && again.keepsProgress() &&
        (again.getInt("Coins") != 7 || again.getString("name") != "fuzz" ||
         again.getInt64("Big") != std::int64_t{1} << 40)) {
        std::abort();
    }
    return 0;
}
