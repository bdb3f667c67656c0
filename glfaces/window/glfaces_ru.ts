<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>OpenGLProblem</name>
    <message>
        <source>no OpenGL context can be made</source>
        <translation>не удаётся создать контекст OpenGL</translation>
    </message>
    <message>
        <source>the OpenGL context cannot be made current</source>
        <translation>контекст OpenGL не удаётся сделать текущим</translation>
    </message>
    <message>
        <source>OpenGL ES has no fixed-function pipeline</source>
        <translation>в OpenGL ES нет фиксированного конвейера</translation>
    </message>
    <message>
        <source>the OpenGL %1.%2 core profile has no fixed-function pipeline</source>
        <translation>в базовом профиле OpenGL %1.%2 нет фиксированного конвейера</translation>
    </message>
    <message>
        <source>the OpenGL context refuses the fixed-function calls</source>
        <translation>контекст OpenGL отвергает вызовы фиксированного конвейера</translation>
    </message>
    <message>
        <source>glfaces: the OpenGL context cannot be made current; nothing is drawn</source>
        <translation>glfaces: контекст OpenGL не удаётся сделать текущим; ничего не рисуется</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>glfaces: OpenGL cannot draw the scene: %1</source>
        <translation>glfaces: OpenGL не может нарисовать сцену: %1</translation>
    </message>
    <message>
        <source>OpenGL cannot draw the scene here:
%1</source>
        <translation>OpenGL не может нарисовать здесь сцену:
%1</translation>
    </message>
    <message>
        <source>Turn about the vertical axis</source>
        <translation>Поворот вокруг вертикальной оси</translation>
    </message>
    <message>
        <source>Turn about the horizontal axis</source>
        <translation>Поворот вокруг горизонтальной оси</translation>
    </message>
    <message>
        <source>Angle in degrees, from %1 to %2</source>
        <translation>Угол в градусах, от %1 до %2</translation>
    </message>
    <message>
        <source>Cube faces</source>
        <translation>Грани куба</translation>
    </message>
    <message>
        <source>The front, left and top faces of a cube, orange, pink and yellow, lit by one light; turned %1° about the vertical axis and %2° about the horizontal axis.</source>
        <translation>Передняя, левая и верхняя грани куба, оранжевая, розовая и жёлтая, освещённые одним источником света; повёрнуты на %1° вокруг вертикальной оси и на %2° вокруг горизонтальной.</translation>
    </message>
</context>
</TS>
