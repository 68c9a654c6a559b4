// Replays a fuzz target's corpus, then feeds it mutations of that corpus: a stand-in
// for libFuzzer where the compiler has none, taking the same flags.
//
//   TARGET [-runs=N] [-seed=S] [-max_total_time=SECONDS] [-max_len=BYTES] DIR|FILE...
//
// It stops after N runs or SECONDS, whichever comes first (neither: the corpus once).
// An input that crashes the target is written to crash-PID in the working directory.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// Runs the linked target on inputs read from the command line, then on mutated copies of them
// until a run count or time limit is reached. main loads the corpus and installs the signal
// handlers, and run passes each input to the target. The handler shares two globals with them: the
// pointer to the current input and the crash file name, which must be formatted before the
// handlers go in. The corpus stays fixed during the loop, so mutations start from an original
// input and do not build on earlier mutations. The same seed, flags and corpus order repeat the
// same sequence.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Bytes = std::vector<std::uint8_t>;

// The input being run, for the crash handler.
const Bytes* running = nullptr;
char crashFile[64];

// Keeps to open, write, close, strlen, signal and raise: allocation or stdio could hang or crash
// again if the signal came in the middle of such a call.
void onCrash(int signal) {
    // Null outside run, so a crash in the driver's own code, such as in mutate, writes no file and
    // only ends the process.
    if (running) {
        int fd = ::open(crashFile, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            (void)!::write(fd, running->data(), running->size());
            ::close(fd);
        }
        const char message[] = "fuzz: the target crashed; its input is in ";
        (void)!::write(2, message, sizeof message - 1);
        (void)!::write(2, crashFile, std::strlen(crashFile));
        (void)!::write(2, "\n", 1);
    }
    // With the default action restored, the raised signal ends the process, so the caller sees a
    // crash and not a normal exit. Without the reset, the raise would lead back into this handler.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// The input must outlive the call, as the handler reads it through the pointer. An exception that
// escapes the target leaves the pointer set and ends in SIGABRT, so that input is saved too.
void run(const Bytes& input) {
    running = &input;
    LLVMFuzzerTestOneInput(input.data(), input.size());
    running = nullptr;
}

// Tokens that reach the corners of the formats: numbers beyond any range, nesting,
// quotes, NUL bytes, line ends.
const char* const kTokens[] = {
    "1e999", "-1e999", "-1",    "0",      "2147483648", "9223372036854775808",
    "nan",   "null",   "true",  "[",      "]",          "{",
    "}",     "\"",     ":",     ",",      "\n",         "\r",
    " ",     "#",      "wait ", "click ", "pointer ",   "SQLite format 3"};

void mutate(Bytes& d, std::mt19937_64& random, const std::vector<Bytes>& corpus,
            std::size_t maxLen) {
    // Gives an index from 0 to n - 1, or 0 when n is 0, which avoids a modulo by zero. Inserts
    // pass size + 1 so that the end is a possible place: 3 bytes give 0 to 3.
    auto at = [&](std::size_t n) {
        return n == 0 ? std::size_t{0} : static_cast<std::size_t>(random() % n);
    };
    const int steps = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < steps; ++i) {
        switch (random() % 7) {
            case 0:
                if (!d.empty()) d[at(d.size())] ^= static_cast<std::uint8_t>(1u << (random() % 8));
                break;
            case 1:
                if (!d.empty()) d[at(d.size())] = static_cast<std::uint8_t>(random());
                break;
            case 2:
                d.insert(d.begin() + static_cast<long>(at(d.size() + 1)),
                         static_cast<std::uint8_t>(random()));
                break;
            case 3:
                if (!d.empty()) {
                    // The length is 1 to 64 and stays inside the data: with 10 bytes and from = 7,
                    // n is 1 to 3.
                    std::size_t from = at(d.size()),
                                n = 1 + at(std::min<std::size_t>(d.size() - from, 64));
                    d.erase(d.begin() + static_cast<long>(from),
                            d.begin() + static_cast<long>(from + n));
                }
                break;
            case 4:
                if (!d.empty()) {
                    std::size_t from = at(d.size()),
                                n = 1 + at(std::min<std::size_t>(d.size() - from, 64));
                    // The copy is needed because a vector must not insert a range of its own
                    // elements.
                    Bytes chunk(d.begin() + static_cast<long>(from),
                                d.begin() + static_cast<long>(from + n));
                    d.insert(d.begin() + static_cast<long>(at(d.size() + 1)), chunk.begin(),
                             chunk.end());
                }
                break;
            case 5: {
                // Joins a prefix of d to a tail of a corpus input: keep = 5 and from = 6 of 10
                // bytes give 5 + 4 = 9 bytes. The corpus must not be empty here.
                const Bytes& other = corpus[at(corpus.size())];
                if (other.empty()) break;
                std::size_t keep = at(d.size() + 1), from = at(other.size());
                d.resize(keep);
                d.insert(d.end(), other.begin() + static_cast<long>(from), other.end());
                break;
            }
            default: {
                const char* token = kTokens[at(std::size(kTokens))];
                d.insert(d.begin() + static_cast<long>(at(d.size() + 1)), token,
                         token + std::strlen(token));
                break;
            }
        }
    }
    if (d.size() > maxLen) d.resize(maxLen);
}

Bytes readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

int main(int argc, char** argv) {
    long runs = -1;
    double seconds = -1;
    std::uint64_t seed = 1;
    std::size_t maxLen = 1 << 16;
    std::vector<Bytes> corpus;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](const char* flag) {
            return arg.rfind(flag, 0) == 0 ? arg.c_str() + std::strlen(flag) : nullptr;
        };
        if (const char* v = value("-runs=")) {
            runs = std::atol(v);
        } else if (const char* v = value("-seed=")) {
            seed = std::strtoull(v, nullptr, 10);
        } else if (const char* v = value("-max_total_time=")) {
            seconds = std::atof(v);
        } else if (const char* v = value("-max_len=")) {
            maxLen = static_cast<std::size_t>(std::atol(v));
        } else if (arg[0] == '-') {
            std::fprintf(stderr, "fuzz: %s is not a flag this driver knows; ignored\n",
                         arg.c_str());
        } else if (std::filesystem::is_directory(arg)) {
            for (const auto& entry : std::filesystem::directory_iterator(arg)) {
                if (entry.is_regular_file()) corpus.push_back(readFile(entry.path()));
            }
        } else {
            corpus.push_back(readFile(arg));
        }
    }
    // One empty input keeps the modulo by corpus.size() in the loop valid and gives mutate
    // something to index.
    if (corpus.empty()) corpus.emplace_back();
    std::snprintf(crashFile, sizeof crashFile, "crash-%d", static_cast<int>(::getpid()));
    for (int s : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) std::signal(s, onCrash);

    const auto start = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    long done = 0;
    for (const Bytes& input : corpus) {
        run(input);
        ++done;
    }
    std::mt19937_64 random(seed);
    // The corpus replay counts towards both limits: -runs=100 with 30 files leaves 70 mutations,
    // and with 150 files leaves none. The time is checked between runs, so a slow input can
    // overrun it.
    while ((runs >= 0 || seconds >= 0) && (runs < 0 || done < runs) &&
           (seconds < 0 || elapsed() < seconds)) {
        Bytes input = corpus[static_cast<std::size_t>(random() % corpus.size())];
        mutate(input, random, corpus, maxLen);
        run(input);
        ++done;
    }
    std::printf("fuzz: %ld runs from %zu corpus inputs in %.1f s, no crash\n", done, corpus.size(),
                elapsed());
    return 0;
}
