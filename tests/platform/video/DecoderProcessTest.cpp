#include "platform/video/DecoderProcess.h"

#include "support/ChildPrograms.h"
#include "support/WaitFor.h"

#include <gmock/gmock.h>

namespace {

/// Built beside this program; see its source for what each break does.
constexpr const char* LIAR = "crestrider-lying-video";

struct Break {
    const char* fault;
    std::size_t samples;
    int frames;
};

/// After a break, no answer is read out of step, however it reads, and the program finds its requests at an end.
TEST(DecoderProcessTest, AnAnswerThatBreaksTheProtocolEndsTheExchangeAsTheProgramsDeathWould) {
    for (const Break& expected : {Break{"none", 4, 30}, Break{"too many samples", 0, 0}, Break{"short sound", 0, 0},
                                  Break{"big frame", 4, 1}, Break{"short frame", 4, 1}}) {
        SCOPED_TRACE(expected.fault);
        const std::unique_ptr<DecoderProcess> process = DecoderProcess::Start(expected.fault, LIAR);
        ASSERT_TRUE(process && process->Open());
        const std::vector<pid_t> program = ChildrenRunning(LIAR);
        ASSERT_EQ(program.size(), 1u);

        EXPECT_EQ(process->ReadSound().size(), expected.samples);
        int frames = 0;
        for (std::vector<std::uint8_t> pixels; frames < 40 && process->ReadFrame(pixels); ++frames)
            EXPECT_EQ(pixels.size(), 32u);
        EXPECT_EQ(frames, expected.frames);
        if (expected.frames < 30)
            EXPECT_TRUE(WaitFor([&] { return HasEnded(program[0]); }, std::chrono::seconds(20)));
        else
            EXPECT_FALSE(HasEnded(program[0]));
    }
}

} // namespace
