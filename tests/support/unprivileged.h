#pragma once

#include <QString>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

/// Rights bind everyone but root, so a case about them is played in a child process as the user nobody, who is
/// given the folder first. Expects `play` to return true there.
template <typename Play>
void PlayAsNobody(const QString& folder, Play play)
{
    constexpr uid_t Nobody = 65534;
    if (geteuid() == 0)
        ASSERT_EQ(chown(qPrintable(folder), Nobody, Nobody), 0);
    const pid_t player = fork();
    if (player == 0)
        try {
            _exit((geteuid() != 0 || (setgid(Nobody) == 0 && setuid(Nobody) == 0)) && play() ? 0 : 1);
        } catch (const std::runtime_error&) {
            _exit(2);
        }
    int status = 0;
    ASSERT_EQ(waitpid(player, &status, 0), player);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}
