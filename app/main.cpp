#include "app/application.h"

int main(int argc, char** argv)
{
    return zt::app::runApplication(argc, argv);
}
