<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru">
<context>
    <name>TForm1</name>
    <message>
        <source>Veltrane</source>
        <translation>Veltrane</translation>
    </message>
    <message>
        <source>Смещение по Х:</source>
        <translation>Turn about X:</translation>
    </message>
    <message>
        <source>Смещение по Y:</source>
        <translation>Turn about Y:</translation>
    </message>
    <message>
        <source>Смещение по Z:</source>
        <translation>Turn about Z:</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>Исходное положение</source>
        <translation>Initial position</translation>
    </message>
    <message>
        <source>Поворот вокруг %1, отрицательный</source>
        <translation>Turn about %1, negative</translation>
    </message>
    <message>
        <source>Поворот вокруг %1, положительный</source>
        <translation>Turn about %1, positive</translation>
    </message>
    <message>
        <source>Фигура из блоков</source>
        <translation>Box figure</translation>
    </message>
    <message>
        <source>Случайное движение выключено.</source>
        <translation>Random motion is off.</translation>
    </message>
    <message>
        <source>Случайное движение: поворот вокруг %1, положительный.</source>
        <translation>Random motion: turning about %1, positive.</translation>
    </message>
    <message>
        <source>Случайное движение: поворот вокруг %1, отрицательный.</source>
        <translation>Random motion: turning about %1, negative.</translation>
    </message>
    <message>
        <source>Фигура из семи блоков и двух антенн, белые контуры на бирюзовом фоне.</source>
        <translation>A figure of seven boxes and two antennae, white outlines on teal.</translation>
    </message>
    <message>
        <source>Случайное движение: текущее движение остановлено, новое начнётся в течение 1,5 с.</source>
        <translation>Random motion: the current motion stopped; a new one starts within 1.5 s.</translation>
    </message>
    <message>
        <source>Случайное движение включено: направление выбирается.</source>
        <translation>Random motion is on: choosing a direction.</translation>
    </message>
</context>
</TS>
