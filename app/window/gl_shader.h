/*
 * Owns a GL program and offers helpers to find and set its uniforms. The set overloads write to
 * whichever program is current, so use has to come first. Locations belong to the shader whose
 * uniform gave them.
 */
#pragma once

#include <GLES3/gl3.h>

#include <string>

#include <glm/glm.hpp>

// One linked OpenGL ES 3.0 program. Compile or link errors throw
// std::runtime_error with the driver's log, naming the shader.
class GlShader {
 public:
  GlShader(const std::string& name, const char* vertexSource, const char* fragmentSource);
  GlShader(const GlShader&) = delete;
  GlShader& operator=(const GlShader&) = delete;
  ~GlShader();

  void use() const { glUseProgram(program_); }
  // Gives -1 for a name that is not an active uniform; GL silently ignores a set at -1.
  GLint uniform(const char* name) const { return glGetUniformLocation(program_, name); }

  static void set(GLint at, const glm::mat4& m) { glUniformMatrix4fv(at, 1, GL_FALSE, &m[0][0]); }
  static void set(GLint at, const glm::mat3& m) { glUniformMatrix3fv(at, 1, GL_FALSE, &m[0][0]); }
  static void set(GLint at, glm::vec4 v) { glUniform4f(at, v.x, v.y, v.z, v.w); }
  static void set(GLint at, glm::vec3 v) { glUniform3f(at, v.x, v.y, v.z); }
  static void set(GLint at, glm::vec2 v) { glUniform2f(at, v.x, v.y); }
  static void set(GLint at, float v) { glUniform1f(at, v); }
  static void set(GLint at, int v) { glUniform1i(at, v); }

 private:
  GLuint program_ = 0;
};
