/*
 * Splits a path for the report's file-name block by taking a leading letter and colon as the
 * drive, everything up to the last '/' or '\' as the directory, and the rest as the file. That
 * file is then cut at its last dot, and FieldPiece fits each of the four pieces to its report
 * field.
 */
#include "run/path_split.h"

namespace korva::run {
namespace {

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A piece as the report writes it: cut to its field, then without the blanks that pad it.
std::string FieldPiece(std::string piece, size_t width) {
  // Cutting comes before trimming, so blanks that end up at the end of a cut piece are dropped
  // too.
  if (piece.size() > width) piece.resize(width);
  const size_t last = piece.find_last_not_of(' ');
  piece.resize(last == std::string::npos ? 0 : last + 1);
  return piece;
}

}  // namespace

PathPieces SplitPath(const std::string& path) {
  size_t pos = 0;
  std::string drive;
  if (path.size() >= 2 && IsAsciiLetter(path[0]) && path[1] == ':') {
    drive = path.substr(0, 2);
    pos = 2;
  }
  const size_t last_separator = path.find_last_of("/\\");
  std::string directory;
  if (last_separator != std::string::npos && last_separator >= pos) {
    directory = path.substr(pos, last_separator + 1 - pos);
    pos = last_separator + 1;
  }
  const std::string file = path.substr(pos);
  // For "C:\jobs\pier.tar.gz": drive "C:", directory "\jobs\", name "pier.tar", extension ".gz".
  // An extension such as ".data1" is cut to its 5-column field, ".data".
  const size_t dot = file.rfind('.');
  PathPieces pieces;
  pieces.drive = FieldPiece(drive, kDriveWidth);
  pieces.directory = FieldPiece(directory, kDirectoryWidth);
  pieces.name =
      FieldPiece(file.substr(0, dot == std::string::npos ? file.size() : dot), kFileNameWidth);
  pieces.extension =
      FieldPiece(dot == std::string::npos ? std::string() : file.substr(dot), kExtensionWidth);
  return pieces;
}

}  // namespace korva::run
