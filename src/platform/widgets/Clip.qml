import QtQuick

// One state of an Animator; its animations run together.
ParallelAnimation {
    required property string name
}
