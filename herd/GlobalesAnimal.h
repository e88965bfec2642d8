#pragma once
// State of the animal card shared with the commands that open it.
namespace corv {
// The card is being opened on a new animal; its save reads it to choose between creating
// and updating.
inline bool g_bNuevoAnimal = false;
}  // namespace corv
