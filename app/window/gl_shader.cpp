/*
 * Builds a GL program from a vertex and a fragment source, which needs a current GL context. The
 * constructor compiles both, links them and throws with the log from infoLog when a step fails. A
 * constructor that throws runs no destructor, so each failure path deletes the objects made so far
 * before the exception leaves.
 */
#include "app/window/gl_shader.h"

#include "app/window/startup_log.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

std::string infoLog(GLuint object, bool program) {
  GLint length = 0;
  if (program) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // The length may be 0 when there is no log; one zeroed char still gives a valid empty string.
  std::vector<char> text(static_cast<std::size_t>(std::max(length, 1)));
  if (program) glGetProgramInfoLog(object, length, nullptr, text.data());
  else glGetShaderInfoLog(object, length, nullptr, text.data());
  return text.data();
}

GLuint compile(const std::string& name, GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    const std::string log = infoLog(shader, false);
    glDeleteShader(shader);
    throw std::runtime_error("shader " + name + (kind == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                             " does not compile: " + log);
  }
  return shader;
}

}  // namespace

GlShader::GlShader(const std::string& name, const char* vertexSource, const char* fragmentSource) {
  const GLuint vs = compile(name, GL_VERTEX_SHADER, vertexSource);
  GLuint fs = 0;
  try {
    fs = compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  } catch (...) {
    glDeleteShader(vs);
    throw;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // The shaders are still attached, so GL only marks them here and frees them along with the
  // program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    const std::string log = infoLog(program_, true);
    glDeleteProgram(program_);
    throw std::runtime_error("shader " + name + " does not link: " + log);
  }
  StartupLog::mark("shader " + name);
}

GlShader::~GlShader() { glDeleteProgram(program_); }
