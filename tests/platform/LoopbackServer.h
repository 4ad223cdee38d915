#pragma once

#include "Prelude.h"

#include <map>

namespace aror {

// A real HTTP server on a free local port, which notes what it is sent and answers as told. Unless told otherwise
// that is an empty JSON object.
class LoopbackServer {
public:
    using Headers = std::multimap<std::string, std::string>;

    struct Request {
        std::string method;
        // As on the wire, not decoded.
        std::string target;
        Headers headers;
        std::string body;

        std::string header(const std::string& name) const;
        // The JSON text in the form's one field.
        std::string data() const;
    };

    struct Reply {
        // A held reply waits for release(); one that is cut off ends in the middle of its body.
        enum class Delivery { Whole, Held, CutOff };

        std::string body = "{}";
        int status = 200;
        Headers headers;
        Delivery delivery = Delivery::Whole;
    };

    // Nothing listens there.
    static constexpr const char* RefusingURL = "http://127.0.0.1:1";

    LoopbackServer();
    ~LoopbackServer();

    const std::string& url() const { return address; }
    // For the targets with that ending, unless a longer ending fits as well.
    void answer(const std::string& ending, Reply reply);
    void release();

    // Those since the last time, oldest first.
    std::vector<Request> takeRequests();
    std::vector<std::string> takeTargets();
    void waitForRequest();

private:
    struct State;

    std::unique_ptr<State> state;
    std::string address;
};

} // namespace aror
