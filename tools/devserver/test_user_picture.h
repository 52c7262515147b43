#pragma once

#include <string>

namespace devserver {

// The public picture the stand-in graph host gives every test user: a PNG `size` pixels square
// (a face on a coloured ground), made without any image library.
std::string TestUserPicture(int size);

}  // namespace devserver
