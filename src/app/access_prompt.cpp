// The password in front of the problem sets.
#include "app/main_window.h"

void Form3::askAccess(Form& problemSet)
{
    problemSet.Show();
    Hide();
}
