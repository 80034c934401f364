#pragma once
// The two plate model files of a flexible cap: the numeric plate model file, which the plate
// solver reads, and the keyword plate model file, the same model in a keyword-structured form
// for other programs.

#include <string>

#include "plate/plate_model.h"

namespace korva::plate {

// The numeric plate model file:
//   the title as a free-format text record; the control record (20I8, sixteen integers); the
//   load stepping record (4F10.4,I10,E13.5); the element records (20I8: number, number again,
//   material, eight nodes); the node records (2I8,3F12.4: number, number again, X, Y, Z); the
//   material records (I8,3E13.5: number, E, nu, thickness); the concentrated load records
//   (10E13.5: X, Y, Z and six values); the pile records (10E13.5: X, Y, Z and six marks).
// The sections the cap model never has (restrained nodes after the nodes, nodal and distributed
// loads and stiffnesses before the concentrated loads, concentrated stiffnesses after them) are
// written only when the model has them: a node or element number and six values (2I8 with the
// restraint code, or I8, then 6E24.16), or a point record as the loads.
std::string NumericModelText(const PlateModel& model);

// The keyword plate model file: the keyword lines KORVA5_FC, TITLE and the title; the element,
// node, material, concentrated load, pile ("TOTAL_CONCENTRATED_STIFFNESS_DATA") and load
// stepping blocks, each between its keyword and END_ keyword, data lines starting with "*"
// (except the load stepping record); END_DATA.
std::string KeywordModelText(const PlateModel& model);

// Writes both files (created or replaced). Throws PlateStop (kStatusPlateFileError) naming the
// file that cannot be written completely.
void WritePlateModel(const PlateModel& model, const std::string& numeric_path,
                     const std::string& keyword_path);

}  // namespace korva::plate
