<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>command_line</name>
    <message>
        <source>Использование: deltsar [ПАРАМЕТР]... [ФАЙЛ.dlr]
Дельцарь — пошаговая экономическая игра о жизни делового человека.
С ФАЙЛОМ игра начинается с записанной в нём игры, без вопросов.

Параметры:
  --continue      продолжить последнюю игру: загрузить самое новое автосохранение
  --lang ЯЗЫК     язык игры: ru — русский, en — английский; выбор запоминается
  -h, --help      показать эту справку и выйти
  -v, --version   показать версию и лицензию и выйти

Игра понимает и стандартные параметры программ Qt, например -platform, -style и -reverse.
</source>
        <translation>Usage: deltsar [OPTION]... [FILE.dlr]
Deltsar is a turn-based economic game about the life of a businessman.
With a FILE the game begins with the game saved in it, without questions.

Options:
  --continue      continue the last game: load the newest autosave
  --lang LANG     the game&apos;s language: ru for Russian, en for English; the choice is remembered
  -h, --help      show this help and exit
  -v, --version   show the version and the licence and exit

The game also understands the standard options of Qt programs, such as -platform, -style and -reverse.
</translation>
    </message>
    <message>
        <source>Подробнее: deltsar --help</source>
        <translation>More: deltsar --help</translation>
    </message>
    <message>
        <source>deltsar: лишний аргумент «%1»</source>
        <translation>deltsar: unexpected argument “%1”</translation>
    </message>
    <message>
        <source>deltsar: неизвестный язык «%1»; игра говорит на ru и en</source>
        <translation>deltsar: unknown language “%1”; the game speaks ru and en</translation>
    </message>
    <message>
        <source>deltsar: после «--lang» нужен язык: ru или en</source>
        <translation>deltsar: “--lang” needs a language: ru or en</translation>
    </message>
    <message>
        <source>Дельцарь %1</source>
        <translation>Deltsar %1</translation>
    </message>
    <message>
        <source>deltsar: неизвестный параметр «%1»</source>
        <translation>deltsar: unknown option “%1”</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Дельцарь</source>
        <translation>Deltsar</translation>
    </message>
</context>
<context>
    <name>startup</name>
    <message>
        <source>Автосохранённых игр нет: начата новая игра</source>
        <translation>There are no autosaved games: a new game has begun</translation>
    </message>
    <message>
        <source>deltsar: игре нужен графический рабочий стол; запустите её в сеансе X11 или Wayland (там заданы переменные DISPLAY или WAYLAND_DISPLAY)</source>
        <translation>deltsar: the game needs a graphical desktop; start it in an X11 or Wayland session (where DISPLAY or WAYLAND_DISPLAY is set)</translation>
    </message>
</context>
</TS>
