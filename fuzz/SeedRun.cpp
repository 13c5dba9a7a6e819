// Runs a fuzz target once on every file of the folders named on its command line, in name order,
// as libFuzzer starts a run on its seeds, so that the ordinary build keeps each target building
// and passing on the inputs it was run on. A target that finds a fault aborts, which fails the run.

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// Only the targets that need one define it.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));

int main(int argc, char** argv)
{
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    int run = 0;
    for (int i = 1; i < argc; ++i) {
        const QDir folder(QFile::decodeName(argv[i]));
        for (const QFileInfo& seed : folder.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
            QFile file(seed.filePath());
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read the seed %s\n", qPrintable(seed.filePath()));
                return 1;
            }
            const QByteArray bytes = file.readAll();
            // A buffer of the input's own size, as libFuzzer hands it over: nothing to read past it.
            const std::vector<uint8_t> input(bytes.cbegin(), bytes.cend());
            std::fprintf(stderr, "%s\n", qPrintable(seed.fileName()));
            LLVMFuzzerTestOneInput(input.data(), input.size());
            ++run;
        }
    }
    // A folder that is missing or empty must not pass for one whose seeds all pass.
    if (run == 0) {
        std::fprintf(stderr, "no seed found\n");
        return 1;
    }
    std::printf("%d seeds passed\n", run);
    return 0;
}
