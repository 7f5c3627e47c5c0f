#pragma once

#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

// A linked GLSL program with its uniform locations looked up once each.
class GlProgram {
public:
    // Null, with the compiler's log in the error log, when a stage fails.
    static std::unique_ptr<GlProgram> Build(const std::string& label, const std::string& vertex,
                                            const std::string& fragment);
    // A compute program (OpenGL 4.3); null, logged, when it does not build.
    static std::unique_ptr<GlProgram> BuildCompute(const std::string& label, const std::string& source);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    unsigned Id() const { return id; }
    void Use() const;
    // -1 for a uniform the program does not have (calls with -1 are ignored by GL).
    int Uniform(const char* name);

private:
    explicit GlProgram(unsigned id_) : id(id_) {}
    // The program once linked, or none (logged and freed) when it does not link.
    static std::unique_ptr<GlProgram> Linked(const std::string& label, unsigned program);

    unsigned id;
    std::unordered_map<std::string, int> locations;
};

} // namespace engine
