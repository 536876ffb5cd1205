// The OpenGL, GLU and extension entry points the program loads, each listed
// once; the window system's calls are listed in base/gl_surface.h. Each X-list
// row is X(return type, name, (parameters), (argument names)). The table
// (gl_table.h), its loader and the test recorder are generated from these
// lists, so an entry point cannot be used without being loaded and checked.
#pragma once

#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/glu.h>

#include "base/gl_surface.h"

// Core OpenGL 1.1, from libGL.so.1.
#define NT_GL_CORE(X)                                                                            \
  X(void, glTexCoord1f, (GLfloat s), (s))                                                        \
  X(void, glTexCoord2f, (GLfloat s, GLfloat t), (s, t))                                          \
  X(void, glTexCoord3f, (GLfloat s, GLfloat t, GLfloat r), (s, t, r))                            \
  X(void, glTexCoord4f, (GLfloat s, GLfloat t, GLfloat r, GLfloat q), (s, t, r, q))              \
  X(void, glVertex2f, (GLfloat x, GLfloat y), (x, y))                                            \
  X(void, glVertex2fv, (const GLfloat* v), (v))                                                  \
  X(void, glVertex3f, (GLfloat x, GLfloat y, GLfloat z), (x, y, z))                              \
  X(void, glVertex3fv, (const GLfloat* v), (v))                                                  \
  X(void, glVertex4f, (GLfloat x, GLfloat y, GLfloat z, GLfloat w), (x, y, z, w))                \
  X(void, glVertex4fv, (const GLfloat* v), (v))                                                  \
  X(void, glNormal3f, (GLfloat x, GLfloat y, GLfloat z), (x, y, z))                              \
  X(void, glNormal3fv, (const GLfloat* v), (v))                                                  \
  X(void, glColor3f, (GLfloat r, GLfloat g, GLfloat b), (r, g, b))                               \
  X(void, glColor3fv, (const GLfloat* v), (v))                                                   \
  X(void, glColor4f, (GLfloat r, GLfloat g, GLfloat b, GLfloat a), (r, g, b, a))                 \
  X(void, glColor4fv, (const GLfloat* v), (v))                                                   \
  X(void, glTexCoord2fv, (const GLfloat* v), (v))                                                \
  X(void, glTexCoord3fv, (const GLfloat* v), (v))                                                \
  X(void, glColorMask, (GLboolean r, GLboolean g, GLboolean b, GLboolean a), (r, g, b, a))       \
  X(void, glGetIntegerv, (GLenum pname, GLint* params), (pname, params))                         \
  X(void, glGetFloatv, (GLenum pname, GLfloat* params), (pname, params))                         \
  X(const GLubyte*, glGetString, (GLenum name), (name))                                          \
  X(GLenum, glGetError, (), ())                                                                  \
  X(void, glMatrixMode, (GLenum mode), (mode))                                                   \
  X(void, glLoadIdentity, (), ())                                                                \
  X(void, glLoadMatrixf, (const GLfloat* m), (m))                                                \
  X(void, glTranslatef, (GLfloat x, GLfloat y, GLfloat z), (x, y, z))                            \
  X(void, glRotatef, (GLfloat angle, GLfloat x, GLfloat y, GLfloat z), (angle, x, y, z))         \
  X(void, glScalef, (GLfloat x, GLfloat y, GLfloat z), (x, y, z))                                \
  X(void, glOrtho, (GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f),     \
    (l, r, b, t, n, f))                                                                          \
  X(void, glGenTextures, (GLsizei n, GLuint* textures), (n, textures))                           \
  X(void, glBindTexture, (GLenum target, GLuint texture), (target, texture))                     \
  X(void, glTexImage2D,                                                                          \
    (GLenum target, GLint level, GLint internalformat, GLsizei width, GLsizei height,            \
     GLint border, GLenum format, GLenum type, const void* pixels),                              \
    (target, level, internalformat, width, height, border, format, type, pixels))                \
  X(void, glTexSubImage2D,                                                                       \
    (GLenum target, GLint level, GLint xoffset, GLint yoffset, GLsizei width, GLsizei height,    \
     GLenum format, GLenum type, const void* pixels),                                            \
    (target, level, xoffset, yoffset, width, height, format, type, pixels))                      \
  X(void, glCopyTexSubImage2D,                                                                   \
    (GLenum target, GLint level, GLint xoffset, GLint yoffset, GLint x, GLint y, GLsizei width,  \
     GLsizei height),                                                                            \
    (target, level, xoffset, yoffset, x, y, width, height))                                      \
  X(void, glTexEnvf, (GLenum target, GLenum pname, GLfloat param), (target, pname, param))       \
  X(void, glTexEnvfv, (GLenum target, GLenum pname, const GLfloat* params),                      \
    (target, pname, params))                                                                     \
  X(void, glTexEnvi, (GLenum target, GLenum pname, GLint param), (target, pname, param))         \
  X(void, glTexParameteri, (GLenum target, GLenum pname, GLint param), (target, pname, param))   \
  X(void, glTexGenfv, (GLenum coord, GLenum pname, const GLfloat* params), (coord, pname, params)) \
  X(void, glTexGeni, (GLenum coord, GLenum pname, GLint param), (coord, pname, param))           \
  X(void, glColor4ub, (GLubyte r, GLubyte g, GLubyte b, GLubyte a), (r, g, b, a))                \
  X(void, glMaterialfv, (GLenum face, GLenum pname, const GLfloat* params), (face, pname, params)) \
  X(void, glMaterialf, (GLenum face, GLenum pname, GLfloat param), (face, pname, param))         \
  X(void, glColorMaterial, (GLenum face, GLenum mode), (face, mode))                             \
  X(void, glLightModelf, (GLenum pname, GLfloat param), (pname, param))                          \
  X(void, glLightModelfv, (GLenum pname, const GLfloat* params), (pname, params))                \
  X(void, glLightModeli, (GLenum pname, GLint param), (pname, param))                            \
  X(void, glClear, (GLbitfield mask), (mask))                                                    \
  X(void, glClearAccum, (GLfloat r, GLfloat g, GLfloat b, GLfloat a), (r, g, b, a))              \
  X(void, glClearColor, (GLfloat r, GLfloat g, GLfloat b, GLfloat a), (r, g, b, a))              \
  X(void, glClearDepth, (GLdouble depth), (depth))                                               \
  X(void, glClearStencil, (GLint s), (s))                                                        \
  X(void, glPopAttrib, (), ())                                                                   \
  X(void, glPopClientAttrib, (), ())                                                             \
  X(void, glPopMatrix, (), ())                                                                   \
  X(void, glPopName, (), ())                                                                     \
  X(void, glPushAttrib, (GLbitfield mask), (mask))                                               \
  X(void, glPushClientAttrib, (GLbitfield mask), (mask))                                         \
  X(void, glPushMatrix, (), ())                                                                  \
  X(void, glPushName, (GLuint name), (name))                                                     \
  X(void, glBegin, (GLenum mode), (mode))                                                        \
  X(void, glEnd, (), ())                                                                         \
  X(void, glViewport, (GLint x, GLint y, GLsizei width, GLsizei height), (x, y, width, height))  \
  X(void, glEnable, (GLenum cap), (cap))                                                         \
  X(void, glDisable, (GLenum cap), (cap))                                                        \
  X(void, glDepthRange, (GLdouble n, GLdouble f), (n, f))                                        \
  X(void, glDepthFunc, (GLenum func), (func))                                                    \
  X(void, glDepthMask, (GLboolean flag), (flag))                                                 \
  X(void, glScissor, (GLint x, GLint y, GLsizei width, GLsizei height), (x, y, width, height))   \
  X(void, glLineWidth, (GLfloat width), (width))                                                 \
  X(GLuint, glGenLists, (GLsizei range), (range))                                                \
  X(void, glDeleteLists, (GLuint list, GLsizei range), (list, range))                            \
  X(void, glNewList, (GLuint list, GLenum mode), (list, mode))                                   \
  X(void, glEndList, (), ())                                                                     \
  X(void, glCallList, (GLuint list), (list))                                                     \
  X(void, glCallLists, (GLsizei n, GLenum type, const void* lists), (n, type, lists))            \
  X(void, glListBase, (GLuint base), (base))                                                     \
  X(void, glHint, (GLenum target, GLenum mode), (target, mode))                                  \
  X(void, glShadeModel, (GLenum mode), (mode))                                                   \
  X(void, glReadPixels,                                                                          \
    (GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, void* pixels),  \
    (x, y, width, height, format, type, pixels))                                                 \
  X(void, glPixelStorei, (GLenum pname, GLint param), (pname, param))                            \
  X(void, glDisableClientState, (GLenum array), (array))                                         \
  X(void, glEnableClientState, (GLenum array), (array))                                          \
  X(void, glColorPointer, (GLint size, GLenum type, GLsizei stride, const void* pointer),        \
    (size, type, stride, pointer))                                                               \
  X(void, glNormalPointer, (GLenum type, GLsizei stride, const void* pointer),                   \
    (type, stride, pointer))                                                                     \
  X(void, glTexCoordPointer, (GLint size, GLenum type, GLsizei stride, const void* pointer),     \
    (size, type, stride, pointer))                                                               \
  X(void, glVertexPointer, (GLint size, GLenum type, GLsizei stride, const void* pointer),       \
    (size, type, stride, pointer))                                                               \
  X(void, glDrawArrays, (GLenum mode, GLint first, GLsizei count), (mode, first, count))         \
  X(void, glDrawBuffer, (GLenum mode), (mode))                                                   \
  X(void, glDrawElements, (GLenum mode, GLsizei count, GLenum type, const void* indices),        \
    (mode, count, type, indices))                                                                \
  X(void, glPolygonMode, (GLenum face, GLenum mode), (face, mode))                               \
  X(void, glPolygonOffset, (GLfloat factor, GLfloat units), (factor, units))                     \
  X(void, glBlendFunc, (GLenum sfactor, GLenum dfactor), (sfactor, dfactor))                     \
  X(void, glAlphaFunc, (GLenum func, GLclampf ref), (func, ref))                                 \
  X(void, glFinish, (), ())                                                                      \
  X(void, glDeleteTextures, (GLsizei n, const GLuint* textures), (n, textures))

// GLU, from libGLU.so.1.
#define NT_GLU(X)                                                                                \
  X(void, gluPerspective, (GLdouble fovy, GLdouble aspect, GLdouble zNear, GLdouble zFar),       \
    (fovy, aspect, zNear, zFar))                                                                 \
  X(void, gluLookAt,                                                                             \
    (GLdouble ex, GLdouble ey, GLdouble ez, GLdouble cx, GLdouble cy, GLdouble cz, GLdouble ux,  \
     GLdouble uy, GLdouble uz),                                                                  \
    (ex, ey, ez, cx, cy, cz, ux, uy, uz))                                                        \
  X(GLint, gluBuild2DMipmaps,                                                                    \
    (GLenum target, GLint internalFormat, GLsizei width, GLsizei height, GLenum format,          \
     GLenum type, const void* data),                                                             \
    (target, internalFormat, width, height, format, type, data))                                 \
  X(GLUtesselator*, gluNewTess, (), ())                                                          \
  X(void, gluDeleteTess, (GLUtesselator * tess), (tess))                                         \
  X(void, gluTessCallback, (GLUtesselator * tess, GLenum which, _GLUfuncptr fn), (tess, which, fn)) \
  X(void, gluTessProperty, (GLUtesselator * tess, GLenum which, GLdouble data), (tess, which, data)) \
  X(void, gluTessNormal, (GLUtesselator * tess, GLdouble x, GLdouble y, GLdouble z),             \
    (tess, x, y, z))                                                                             \
  X(void, gluTessBeginPolygon, (GLUtesselator * tess, GLvoid * data), (tess, data))              \
  X(void, gluTessBeginContour, (GLUtesselator * tess), (tess))                                   \
  X(void, gluTessVertex, (GLUtesselator * tess, GLdouble * location, GLvoid * data),             \
    (tess, location, data))                                                                      \
  X(void, gluTessEndContour, (GLUtesselator * tess), (tess))                                     \
  X(void, gluTessEndPolygon, (GLUtesselator * tess), (tess))

// Extension entry points, fetched through the surface's procedure lookup.
#define NT_GL_EXTENSIONS(X)                                                                      \
  X(void, glActiveTextureARB, (GLenum texture), (texture))                                       \
  X(void, glClientActiveTextureARB, (GLenum texture), (texture))                                 \
  X(void, glMultiTexCoord1fARB, (GLenum target, GLfloat s), (target, s))                         \
  X(void, glMultiTexCoord2fARB, (GLenum target, GLfloat s, GLfloat t), (target, s, t))           \
  X(void, glMultiTexCoord3fARB, (GLenum target, GLfloat s, GLfloat t, GLfloat r),                \
    (target, s, t, r))                                                                           \
  X(void, glMultiTexCoord4fARB, (GLenum target, GLfloat s, GLfloat t, GLfloat r, GLfloat q),     \
    (target, s, t, r, q))                                                                        \
  X(void, glMultiTexCoord2fvARB, (GLenum target, const GLfloat* v), (target, v))                 \
  X(void, glSecondaryColor3fEXT, (GLfloat r, GLfloat g, GLfloat b), (r, g, b))                   \
  X(void, glSecondaryColor3ubEXT, (GLubyte r, GLubyte g, GLubyte b), (r, g, b))                  \
  X(void, glSecondaryColorPointerEXT, (GLint size, GLenum type, GLsizei stride, const void* p),  \
    (size, type, stride, p))
