set(LINKS_audiomanager engine)
set(LINKS_notify engine)
