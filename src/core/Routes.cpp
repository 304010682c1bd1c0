/*
 * Hands out the one table of routes that the environment shares.
 */
#include "core/Routes.h"

#include "platform/Environment.h"

Routes& routes()
{
    return env().shared<Routes>();
}
