/*
 * Starts a real TLS server with a certificate made on the spot and expects that loading from it
 * over HTTPS ends in a reported error about the self-signed certificate.
 */
#include "hosts/desktop/ChildProcess.h"
#include "realwindow/Patience.h"
#include "realwindow/ScratchFolder.h"
#include "realwindow/VirtualDesktop.h"
#include "runtime/object/Texts.h"
#include "runtime/packages/Loader.h"
#include "support/LoopbackServer.h"
#include "support/ProgramTest.h"

namespace tw::realwindow {
namespace {

using SecureLoad = ProgramTest;

TEST_F(SecureLoad, RefusesAServerThatNobodyVouchesFor) {
    const ScratchFolder folder;
    const std::string key = folder.path() + "/key";
    const std::string certificate = folder.path() + "/certificate";
    ChildProcess signer({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=127.0.0.1", "-keyout",
                         key, "-out", certificate});
    ASSERT_EQ(awaitExit(signer), 0) << signer.errors();
    // Port 0 lets the system pick a free port, so its number has to be read back from the server's
    // output.
    const ChildProcess server(
        {"openssl", "s_server", "-www", "-accept", "127.0.0.1:0", "-key", key, "-cert", certificate});
    // Waiting for the line break as well keeps a half-written port number from being taken for the
    // whole.
    waitFor("the server's port",
            [&] { return contains(server.output(), "ACCEPT ") && server.output().ends_with('\n'); });

    const auto loader = make<TextLoader>();
    loader->load(*make<Request>("https://" + std::string(trim(split(server.output(), "ACCEPT ").back()))));
    runUntil(host, [&] { return !loader->loading(); });
    EXPECT_THAT(host.takeErrors(), testing::ElementsAre(testing::HasSubstr("self-signed certificate")));
}

}  // namespace
}  // namespace tw::realwindow
