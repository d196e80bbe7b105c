#pragma once
// Counts the fragments GL shades between its construction and `count()`, through
// GL_ARB_pipeline_statistics_query (Mesa's software GL has it); given another statistic of that
// extension (GL_VERTICES_SUBMITTED_ARB ...), counts that instead. The figure does not depend on
// the machine's speed or load, so tests and benchmarks can compare the work a frame asks for.
// `available()` is false without the extension; `count()` then gives 0.
#include <GL/glew.h>

#include <cstdint>

namespace testsupport {

class FragmentCounter {
public:
    explicit FragmentCounter(GLenum statistic = GL_FRAGMENT_SHADER_INVOCATIONS_ARB) : statistic_(statistic) {
        if (!available()) return;
        glGenQueries(1, &query_);
        glBeginQuery(statistic_, query_);
    }
    ~FragmentCounter() {
        if (query_ == 0) return;
        if (running_) glEndQuery(statistic_);
        glDeleteQueries(1, &query_);
    }
    FragmentCounter(const FragmentCounter&) = delete;
    FragmentCounter& operator=(const FragmentCounter&) = delete;

    static bool available() { return GLEW_ARB_pipeline_statistics_query != 0; }

    // Ends the count (waiting for GL to finish the draws) and gives it; later calls repeat it.
    std::uint64_t count() {
        if (query_ == 0) return 0;
        if (running_) {
            glEndQuery(statistic_);
            running_ = false;
            GLuint64 value = 0;
            glGetQueryObjectui64v(query_, GL_QUERY_RESULT, &value);
            result_ = value;
        }
        return result_;
    }

private:
    GLenum statistic_;
    GLuint query_ = 0;
    bool running_ = true;
    std::uint64_t result_ = 0;
};

}  // namespace testsupport
