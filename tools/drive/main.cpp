/*
 * Starts one driver from the command line and feeds it standard input, a line at a time, until the
 * input ends. Options that were not given keep the defaults of `Driver::Options`, except the
 * clock, which starts at the present time.
 */
#include <ctime>
#include <iostream>
#include <limits>

#include "app/CommandLine.h"
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "platform/ConfigReader.h"

int main(int argc, char** argv) {
    using namespace brivolt;
    constexpr std::int64_t kEndOfYear9999 = 253'402'300'799;

    std::optional<std::int64_t> seed;
    std::optional<std::int64_t> clock;
    CommandLine arguments("brivolt-drive",
                          "Plays Brivolt by commands on standard input, each answered by a line of JSON:\n"
                          "step N, draw N, down X Y, move X Y, up, back, pause, resume, shot FILE.png");
    arguments.RequireDataFolder();
    arguments.AddNumber("--seed", seed, std::numeric_limits<std::int64_t>::max(),
                        "Seeds the random source (default 1)");
    arguments.AddNumber("--clock", clock, kEndOfYear9999,
                        "The wall clock at launch, in Unix seconds (default now)");

    return arguments.Run(argc, argv, [&] {
        Driver::Options options{.dataFolder = *arguments.dataFolder};
        // Applied on top of the base configuration that `options` already holds.
        if (arguments.configFile) ApplyConfigFile(options.config, *arguments.configFile);
        if (arguments.size) options.size = *arguments.size;
        if (seed) options.seed = *seed;
        options.unixSeconds = static_cast<double>(clock.value_or(std::time(nullptr)));

        Driver driver(options);
        // `std::endl` flushes each answer, so a program at the other end of a pipe can wait for it
        // before sending its next command.
        for (std::string line; std::getline(std::cin, line);)
            std::cout << RunCommand(driver, line) << std::endl;
    });
}
